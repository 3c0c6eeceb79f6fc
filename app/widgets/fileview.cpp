#include "app/widgets/fileview.h"

#include "app/form1.h"

FileView::FileView(Form1& form, QWidget* parent) : QTreeView(parent), form_(form)
{
    setModel(&form_.list());
    setRootIsDecorated(false);
    setUniformRowHeights(true);
}
