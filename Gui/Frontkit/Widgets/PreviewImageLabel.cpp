#include "Gui/Frontkit/Widgets/PreviewImageLabel.h"

#include <QEvent>
#include <QToolButton>
#include <QVariant>

namespace Ordane {
namespace Gui {

PreviewImageLabel::PreviewImageLabel(QWidget* parent) : QLabel(parent), star(new QToolButton(this))
{
    star->setProperty("styleTag", "star");
    star->setToolTip(tr("Applied effects"));
    star->hide();
    star->installEventFilter(this);
}

PreviewImageLabel::~PreviewImageLabel() = default;

bool PreviewImageLabel::starIsVisible() const
{
    return star->isVisible();
}

void PreviewImageLabel::setStarIsVisible(bool visible)
{
    star->setVisible(visible);
}

bool PreviewImageLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == star) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            star->setDown(true);
            return true;
        case QEvent::MouseButtonRelease:
            star->setDown(false);
            emit starClicked();
            return true;
        case QEvent::ContextMenu:
            return true;
        case QEvent::LanguageChange:
            star->setToolTip(tr("Applied effects"));
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}

void PreviewImageLabel::resizeEvent(QResizeEvent*)
{
    // A child outside a layout keeps Qt's default size until it is first shown; sizing the star here, after the
    // style sheet has polished it, puts it in its corner also when it is shown later.
    star->ensurePolished();
    star->resize(star->sizeHint());
    star->move(width() - star->width(), 0);
}

} // namespace Gui
} // namespace Ordane
