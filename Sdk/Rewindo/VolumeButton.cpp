/*
 * Shows a popup with a volume slider and a mute toggle, and keeps the button's icon in step with
 * both. The two controls drive the state: setVolume and setMuted only move them, and the controls'
 * own signals then store the value and refresh the icon, with m_updating holding back the outward
 * signal. showPopup places the popup against the anchor window and watches that window, whose
 * moves, resizes and hiding close the popup through eventFilter.
 */
#include "Sdk/Rewindo/VolumeButton.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QSlider>
#include <QVBoxLayout>

#include "Gui/Frontkit/Base/ConnectionCheck.h"

namespace Ordane {
namespace Gui {

namespace {

constexpr int kSliderHeight = 100;
const char kVolumeLevel[] = "volumeLevel";

} // namespace

VolumeButton::VolumeButton(QWidget* parent)
    : QToolButton(parent)
    , m_popup(new QFrame(this, Qt::Popup))
    , m_slider(new QSlider(Qt::Vertical, m_popup))
    , m_mute(new QToolButton(m_popup))
{
    m_popup->setObjectName("volumePopup");
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_slider->setObjectName("volumeSlider");
    m_slider->setRange(0, 100);
    m_slider->setFixedHeight(kSliderHeight);
    // Set after the range, which would otherwise cut it, and before the connections, so no slot
    // runs; updateLevel() at the end gives the first icon.
    m_slider->setValue(m_volume);
    m_mute->setObjectName("muteToggle");
    m_mute->setCheckable(true);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_slider, 0, Qt::AlignHCenter);
    layout->addWidget(m_mute, 0, Qt::AlignHCenter);
    CheckConnection(connect(this, &QToolButton::clicked, this, &VolumeButton::showPopup),
                    "the volume button's click to its popup");
    CheckConnection(connect(m_slider, &QSlider::valueChanged, this, &VolumeButton::onSliderValueChanged),
                    "the volume slider to the volume button");
    CheckConnection(connect(m_mute, &QToolButton::toggled, this, &VolumeButton::onMuteToggled),
                    "the mute toggle to the volume button");
    retranslate();
    updateLevel();
}

VolumeButton::~VolumeButton() = default;

void VolumeButton::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
    // An open popup changes over to the new window's events at once, but stays where it is until
    // it is shown again.
    if (m_popup->isVisible())
        watchWindow(m_mainWindow ? m_mainWindow->window() : this->window());
}

int VolumeButton::volume() const
{
    return m_volume;
}

bool VolumeButton::isMuted() const
{
    return m_muted;
}

void VolumeButton::setVolume(int volume)
{
    // The slider emits valueChanged inside setValue, so the flag covers the whole reaction:
    // setVolume(150) stores 100 through onSliderValueChanged and emits nothing. An unchanged value
    // runs no slot at all.
    m_updating = true;
    m_slider->setValue(std::clamp(volume, 0, 100));
    m_updating = false;
}

void VolumeButton::setMuted(bool muted)
{
    m_updating = true;
    m_mute->setChecked(muted);
    m_updating = false;
}

void VolumeButton::showPopup()
{
    m_popup->ensurePolished();
    // Gives placePopup a size to work with before the popup is first shown.
    m_popup->adjustSize();
    placePopup();
    watchWindow(m_mainWindow ? m_mainWindow->window() : window());
    m_popup->show();
    // Shown, the popup has its final size.
    placePopup();
}

bool VolumeButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslate();
        break;
    case QEvent::StyleChange:
        // Another theme brings other pictures.
        updateLevel();
        break;
    default:
        break;
    }
    return QToolButton::event(event);
}

bool VolumeButton::eventFilter(QObject* watched, QEvent* event)
{
    const bool windowChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Hide;
    if (watched == m_watched && windowChanged)
        m_popup->hide();
    return QToolButton::eventFilter(watched, event);
}

void VolumeButton::retranslate()
{
    m_mute->setText(tr("Mute"));
    m_mute->setToolTip(tr("Turn the sound off or on"));
    m_slider->setToolTip(tr("Volume: %1%").arg(m_volume));
}

void VolumeButton::updateLevel()
{
    // Volume 0 looks muted even with the toggle off; 50 is still low and 51 is high.
    const char* level = m_muted || m_volume == 0 ? "muted" : m_volume <= kLowVolumeLimit ? "low" : "high";
    setProperty(kVolumeLevel, QString::fromLatin1(level));
    setIcon(QIcon(QStringLiteral(":/Rewindo/images/volume_%1.png").arg(QLatin1String(level))));
}

void VolumeButton::onSliderValueChanged(int volume)
{
    m_volume = volume;
    m_slider->setToolTip(tr("Volume: %1%").arg(m_volume));
    updateLevel();
    if (!m_updating)
        emit volumeChanged(m_volume);
}

void VolumeButton::onMuteToggled(bool muted)
{
    m_muted = muted;
    updateLevel();
    if (!m_updating)
        emit muteToggled(m_muted);
}

void VolumeButton::placePopup()
{
    const QWidget* anchor = m_mainWindow ? m_mainWindow->window() : window();
    const QRect area(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QRect button(mapToGlobal(QPoint(0, 0)), size());
    const QSize size = m_popup->size();
    // A 30 by 30 button at (200, 500) with a 40 by 140 popup gives x = 214 - 20 = 194 and y = 500
    // - 140 = 360. If the window's top is at 400, the popup goes below the button instead, at y =
    // 530.
    QPoint place(button.center().x() - size.width() / 2, button.top() - size.height());
    if (place.y() < area.top())
        place.setY(button.bottom() + 1);
    // QRect's right() and bottom() lie one pixel inside the edge, hence the + 1. The std::max
    // keeps the upper limit from falling under the lower one, which std::clamp does not allow; a
    // popup larger than the window starts at its left or top edge.
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    m_popup->move(place);
}

void VolumeButton::watchWindow(QWidget* window)
{
    if (m_watched == window)
        return;
    // The former window must lose the filter; m_watched is already null if that window was
    // destroyed.
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = window;
    if (m_watched)
        m_watched->installEventFilter(this);
}

} // namespace Gui
} // namespace Ordane
