/*
 * Builds a message box whose picture, and caption when the title is empty, follow from the level.
 * A requested width is enforced by a spacer row in QMessageBox's own grid, and showEvent adds the
 * row again when that grid has been replaced.
 */
#include "Gui/Frontkit/Dialogs/AlertBox.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace Ordane {
namespace Gui {

AlertBox::AlertBox(Level level, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                   QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(QMessageBox::NoIcon, title, text, buttons, parent, flags)
{
    setIconPixmap(GetPixmapForLevel(level));
    if (!title.isEmpty())
        return;
    QString caption;
    switch (level) {
    case Information:
        caption = tr("Information");
        break;
    case Error:
        caption = tr("Error");
        break;
    // A question without a title gets an empty caption and a width of 300 instead.
    case Question:
        SetWidth(300);
        break;
    }
    setWindowTitle(caption);
}

AlertBox::~AlertBox() = default;

int AlertBox::exec(Level level, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                   QWidget* parent, Qt::WindowFlags flags)
{
    AlertBox box(level, title, text, buttons, parent, flags);
    return box.exec();
}

void AlertBox::SetWidth(int width)
{
    if (width < 0)
        return;
    m_width = width;
    AddWidthSpacer();
}

bool AlertBox::AddWidthSpacer()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid)
        return false;
    // Row rowCount() is the first below the existing ones; spanning all columns applies the width
    // to the whole grid.
    grid->addItem(new QSpacerItem(m_width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                  1, grid->columnCount());
    m_widthLayout = grid;
    return true;
}

void AlertBox::showEvent(QShowEvent* event)
{
    // The QPointer turns null when the old grid is destroyed, so a new grid at the same address
    // still counts as different.
    if (m_width >= 0 && layout() != m_widthLayout && AddWidthSpacer())
        adjustSize();
    QMessageBox::showEvent(event);
}

QPixmap AlertBox::GetPixmapForLevel(Level level)
{
    static const char* const paths[] = {":/MessageBox/info_icon.png", ":/MessageBox/error_icon.png",
                                        ":/MessageBox/question_icon.png"};
    QPixmap pixmap;
    // The range check guards the array index, since an enum can hold other values.
    if (level >= Information && level <= Question)
        pixmap.load(QString::fromLatin1(paths[level]), "PNG");
    return pixmap;
}

} // namespace Gui
} // namespace Ordane
