#pragma once

#include <QLabel>

class QToolButton;

namespace Ordane {
namespace Gui {

// A picture label with a star button in its top right corner (hidden until the owner shows it). A press on the
// star followed by a release anywhere emits starClicked(). The style sheet draws the star by its property
// "styleTag" = "star".
class PreviewImageLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool starIsVisible READ starIsVisible WRITE setStarIsVisible)

public:
    explicit PreviewImageLabel(QWidget* parent = nullptr);
    ~PreviewImageLabel() override;

    // Visible only while the label is visible too.
    bool starIsVisible() const;
    void setStarIsVisible(bool visible);

    // Watches the star: takes its presses, releases and context menus; retranslates its tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void starClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* star;
};

} // namespace Gui
} // namespace Ordane
