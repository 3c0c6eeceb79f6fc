#include "platform/qt/qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace
{

// Qt's form of a filter: "FLV Files (*.flv)".
QString qtFilter(const Dialogs::OpenFilesSetup& setup)
{
    return QStringLiteral("%1 (%2)").arg(setup.filterName, setup.patterns.join(QLatin1Char(' ')));
}

} // namespace

int QtDialogs::titleWidth(const QString& title)
{
    // Title bars use the desktop's font at 14 pixels or more.
    QFont font = QApplication::font();
    font.setPixelSize(qMax(14, QFontInfo(font).pixelSize()));
    return QFontMetrics(font).horizontalAdvance(title) + 2 * TitleBarControls;
}

Dialogs::Answer QtDialogs::messageBox(const QString& text, const QString& caption, Icon icon,
                                      Buttons buttons)
{
    QMessageBox box(owner_);
    box.setWindowTitle(caption);
    // Descriptions may quote file names; never let one read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    const bool yesNo = buttons == Buttons::YesNo;
    box.setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    // A title bar the program draws itself (Wayland) centres the title between the window's
    // icon and buttons and cuts what does not fit, leaving of "Quorvane" over a short message
    // a letter or two: the box is made wide enough for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth(caption), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    const int answer = box.exec();
    if (yesNo)
        return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title,
                            const QString& defaultAnswer)
{
    QInputDialog dialog(owner_);
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QStringList QtDialogs::openFiles(const OpenFilesSetup& setup)
{
    return QFileDialog::getOpenFileNames(owner_, setup.title, QString(), qtFilter(setup));
}

QString QtDialogs::pickFolder(const QString& prompt, const QString& startFolder)
{
    QString folder =
        QFileDialog::getExistingDirectory(owner_, prompt, startFolder, QFileDialog::ShowDirsOnly);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}
