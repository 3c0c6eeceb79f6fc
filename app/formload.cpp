#include "app/formload.h"

#include "filelist/samplefiles.h"

void FormLoad::Form_Load()
{
    form_.controls.setCaption(QStringLiteral("Quorvane"));
    form_.list.addColumn(QLatin1String(ListViewModel::ColumnTitle));
    form_.list.setColumnWidthTwips(1, 7000);
}
