#pragma once

#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>

namespace Ordane {
namespace Gui {

// The system's one message box: a themed picture per level, a default caption per level and an optional minimum
// width. Texts keep QMessageBox's automatic format, so callers escape outside text (QString::toHtmlEscaped).
class AlertBox : public QMessageBox {
    Q_OBJECT

public:
    enum Level { Information = 0, Error = 1, Question = 2 };

    AlertBox(Level level, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget* parent = nullptr,
             Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~AlertBox() override;

    // Runs such a box modally and answers the clicked standard button.
    static int exec(Level level, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    using QMessageBox::exec;

    // Adds a spacer row of that width to the grid; a negative width does nothing.
    void SetWidth(int width);

    // The level's picture from the theme; empty when the level is unknown or the theme lacks it.
    static QPixmap GetPixmapForLevel(Level level);

protected:
    // Qt rebuilds the grid on setInformativeText and the like: the last width is added again to a new grid.
    void showEvent(QShowEvent* event) override;

private:
    bool AddWidthSpacer();

    int m_width = -1;
    QPointer<QLayout> m_widthLayout;
};

} // namespace Gui
} // namespace Ordane
