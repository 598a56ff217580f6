/*
 * Runs the player's control bar: a timeline with a position thumb and two trim markers, floating
 * times and playback buttons. Two sliders work as a pair: the user moves the thumbs of
 * VisibleProgress, while the player's range and position come through Progress. A moved thumb or
 * an edited marker time starts a delayed seek that is written to Progress, whose valueChanged then
 * brings the visible thumbs into line; a marker's change also starts a delayed
 * transcodingRangeChanged. m_updating keeps the panel's own writes from passing as user input,
 * m_userDragging spans a drag, and m_emittingRange shuts out a range handed back during the
 * emission.
 */
#include "Applications/Reelforge/Player/PlayerControlPanel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QMetaType>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "Sdk/Rewindo/VolumeButton.h"
#include "ui_PlayerControlPanel.h"

using Ordane::Gui::AdvancedSliderThumb;
using Ordane::Gui::CheckConnection;
using Ordane::Gui::TimeEdit;

const QString PlayerControlPanel::leftEdgeKey = QStringLiteral("LeftEdgeValue");
const QString PlayerControlPanel::rightEdgeKey = QStringLiteral("RightEdgeValue");
const QString PlayerControlPanel::currentPositionKey = QStringLiteral("CurrentValue");

namespace {

// An avTime counts microseconds while the edits count whole seconds, so values are multiplied or
// divided by this on the way between them.
constexpr Ordane::avTime kSecond = 1000000;
constexpr int kProgressDelayMs = 100;
constexpr int kRangeDelayMs = 500;
// Keeps the markers' edits and the times clear of the panel's edges.
constexpr int kEditMargin = 2;
constexpr int kEditOffset = 4;
// The form's margin at each end of the timeline.
constexpr int kTimelineMargin = 10;

const QStringList& DisplayFormats()
{
    static const QStringList formats = {QStringLiteral("mm:ss"), QStringLiteral("h:mm:ss"), QStringLiteral("hh:mm:ss")};
    return formats;
}

const QString kShortFormat = QStringLiteral("mm:ss");

// The parent owns the timer, which fires once for each start.
QTimer* SingleShotTimer(QObject* parent, int ms)
{
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

// A running timer keeps its first start, so that a burst of changes waits only once.
void StartOnce(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

// The application's store where there is one: a panel may also be built under a plain QApplication.
int StickDistance()
{
    const auto* application = qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
    if (!application || !application->GetSettingsManager())
        return Settings::stickDistanceDefault;
    return application->GetSettingsManager()->GetInt(Settings::stickDistance, Settings::stickDistanceDefault);
}

} // namespace

PlayerControlPanel::PlayerControlPanel(QWidget* parent)
    : Ordane::Gui::StateWidget(parent)
    , m_ui(std::make_unique<Ui_PlayerControlPanel>())
    , m_progressTimer(SingleShotTimer(this, kProgressDelayMs))
    , m_rangeTimer(SingleShotTimer(this, kRangeDelayMs))
{
    // Connections by name carry the trim range under this name, also across threads.
    qRegisterMetaType<Ordane::avTime>("Ordane::avTime");
    m_ui->setupUi(this);
    for (TimeEdit* edit : {m_ui->VisibleProgressEdit, m_ui->TotalEdit, m_ui->ProgressEdit})
        edit->setDisplayFormatList(DisplayFormats());

    CheckConnection(connect(m_progressTimer, &QTimer::timeout, this, &PlayerControlPanel::setProgressValueNow),
                    "progress timer timeout");
    CheckConnection(connect(m_rangeTimer, &QTimer::timeout, this, &PlayerControlPanel::emitTranscodingRangeChangedNow),
                    "range timer timeout");

    // The two times float over the panel's corners, out of the layout and out of the pointer's way.
    for (TimeEdit* edit : {m_ui->VisibleProgressEdit, m_ui->TotalEdit}) {
        // Setting a parent hides a widget, hence the show() below.
        edit->setParent(this);
        edit->setAttribute(Qt::WA_TransparentForMouseEvents);
        edit->show();
    }
    // Checked directly: SetScreenboxMode() would also emit screenboxModeChanged.
    m_ui->outputViewMode->setChecked(true);

    m_left.edit = CreateMarkerEdit("leftMarkerTimeEdit");
    m_right.edit = CreateMarkerEdit("rightMarkerTimeEdit");
    m_positionThumb = m_ui->VisibleProgress->positionThumb();
    m_left.thumb = m_ui->VisibleProgress->addThumb(QStringLiteral("leftBorder"));
    m_right.thumb = m_ui->VisibleProgress->addThumb(QStringLiteral("rightBorder"));

    m_ui->Fullscreen->hide();
    m_ui->inputViewMode->hide();
    m_ui->outputViewMode->hide();
    // Balances the volume button, so that the frame buttons stay in the middle.
    m_ui->horizontalLayout->addSpacerItem(new QSpacerItem(120, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

    // The connections need the marker edits and the thumbs made above. They come before the first
    // updates, which call the slots directly and bring the panel to the state of the form's
    // initial range.
    ConnectSignals();
    m_ui->volumeControl->setMainWindow(parent);

    updateVisibleRange();
    updateEditPositions();
    m_ui->VisibleProgress->setThumbSticking(true);
    m_ui->VisibleProgress->setStickDistance(StickDistance());
}

// Defined here, where the form's class is complete, as the unique_ptr needs it to destroy the
// form.
PlayerControlPanel::~PlayerControlPanel() = default;

// The edit stays hidden until ToggleBorderUpdate() shows it for its marker. The panel owns it and
// updateEditPositions() places it, since no layout holds it.
TimeEdit* PlayerControlPanel::CreateMarkerEdit(const char* objectName)
{
    auto* edit = new TimeEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->hide();
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setProperty("styleTag", QStringLiteral("shrinkWidth"));
    edit->setDisplayFormatList(DisplayFormats());
    edit->setDisplayFormat(kShortFormat);
    edit->setProperty("forceMaxtimeFormat", true);
    return edit;
}

// The thumbs and edits are also set by the panel itself, so the slots tell a user's change from
// the panel's own by m_updating and by whether a marker is checked.
void PlayerControlPanel::ConnectSignals()
{
    const Ui_PlayerControlPanel& ui = *m_ui;
    CheckConnection(connect(ui.ProgressEdit, &TimeEdit::secondsChanged, this, &PlayerControlPanel::updateProgressTime),
                    "ProgressEdit secondsChanged");
    CheckConnection(connect(ui.Progress, &QAbstractSlider::rangeChanged, this, &PlayerControlPanel::updateVisibleRange),
                    "Progress rangeChanged");
    CheckConnection(connect(ui.Progress, &QAbstractSlider::valueChanged, this, &PlayerControlPanel::updateFromPlayer),
                    "Progress valueChanged");
    CheckConnection(connect(m_positionThumb, &AdvancedSliderThumb::valueChanged, this,
                            &PlayerControlPanel::updatePlayback),
                    "position thumb valueChanged");
    CheckConnection(connect(m_left.thumb, &AdvancedSliderThumb::valueChanged, this,
                            &PlayerControlPanel::updateLeftBorder),
                    "leftBorder valueChanged");
    CheckConnection(connect(m_right.thumb, &AdvancedSliderThumb::valueChanged, this,
                            &PlayerControlPanel::updateRightBorder),
                    "rightBorder valueChanged");
    CheckConnection(connect(m_left.thumb, &AdvancedSliderThumb::toggled, this,
                            &PlayerControlPanel::toggleLeftBorderUpdate),
                    "leftBorder toggled");
    CheckConnection(connect(m_right.thumb, &AdvancedSliderThumb::toggled, this,
                            &PlayerControlPanel::toggleRightBorderUpdate),
                    "rightBorder toggled");
    CheckConnection(connect(ui.VisibleProgress, &QAbstractSlider::sliderPressed, this,
                            &PlayerControlPanel::beginUserUpdates),
                    "VisibleProgress sliderPressed");
    CheckConnection(connect(ui.VisibleProgress, &QAbstractSlider::sliderReleased, this,
                            &PlayerControlPanel::endUserUpdates),
                    "VisibleProgress sliderReleased");
    // A button's pressed signal comes before its clicked signal, so a trim edit is over before the
    // click takes effect. ToggleBorderUpdate() clicks this button too, but under m_updating, which
    // keeps updatePlayback() from ending the edit that is just starting.
    CheckConnection(connect(ui.PlayPause, &QPushButton::pressed, this, &PlayerControlPanel::updatePlayback),
                    "PlayPause pressed");
    CheckConnection(connect(m_left.edit, &TimeEdit::secondsChanged, this, &PlayerControlPanel::updateLeftEdit),
                    "leftMarkerTimeEdit secondsChanged");
    CheckConnection(connect(m_right.edit, &TimeEdit::secondsChanged, this, &PlayerControlPanel::updateRightEdit),
                    "rightMarkerTimeEdit secondsChanged");
    for (AdvancedSliderThumb* thumb : {m_positionThumb, m_left.thumb, m_right.thumb}) {
        CheckConnection(connect(thumb, &AdvancedSliderThumb::stepped, this, &PlayerControlPanel::progressSteped),
                        "thumb stepped");
    }
}

// For the buttons, a mode other than input counts as output, though the signal carries the mode as
// it came. The current mode's button is checked and disabled, so a click cannot uncheck it.
void PlayerControlPanel::SetScreenboxMode(int mode)
{
    const bool input = mode == Settings::screenboxModeInput;
    m_ui->inputViewMode->setChecked(input);
    m_ui->inputViewMode->setEnabled(!input);
    m_ui->outputViewMode->setChecked(!input);
    m_ui->outputViewMode->setEnabled(input);
    emit screenboxModeChanged(mode);
}

// The values are in the visible timeline's ticks, the unit in which SetControlStates() puts them
// back.
QMap<QString, QVariant> PlayerControlPanel::GetControlStates() const
{
    return {{leftEdgeKey, m_left.thumb->value()},
            {rightEdgeKey, m_right.thumb->value()},
            {currentPositionKey, m_positionThumb->value()}};
}

// A missing key or a value that is not a number leaves its thumb where it is. A changed position
// reaches updatePlayback() through the thumb's signal and so becomes a seek.
void PlayerControlPanel::SetControlStates(const QMap<QString, QVariant>& states)
{
    const std::pair<const QString*, AdvancedSliderThumb*> thumbs[] = {
        {&leftEdgeKey, m_left.thumb}, {&rightEdgeKey, m_right.thumb}, {&currentPositionKey, m_positionThumb}};
    for (const auto& [key, thumb] : thumbs) {
        const auto found = states.constFind(*key);
        if (found == states.constEnd())
            continue;
        bool number = false;
        const int value = found->toInt(&number);
        if (!number)
            continue;
        // The switcher hands the states over before the panel is shown the source: the timeline holds them
        // until the source's range arrives.
        if (m_ui->VisibleProgress->maximum() < value)
            m_ui->VisibleProgress->setMaximum(value);
        // For a stored 4000 on a timeline that ended at 1000, the maximum is 4000 by now; a
        // smaller value leaves the maximum alone.
        thumb->setValue(value);
    }
    m_ui->VisibleProgress->update();
}

// Takes a range from outside and shows it on the markers, their edits and the band between them.
// It does not announce the range again, but a trim edit in progress ends.
void PlayerControlPanel::changeTranscodingRange(Ordane::avTime start, Ordane::avTime end)
{
    // A listener that answers transcodingRangeChanged by handing the range straight back would
    // otherwise end the user's trim edit.
    if (m_emittingRange)
        return;
    // A damaged range must not put the right marker left of the left one.
    if (end < start)
        end = start + kSecond;
    // A start of 8 s with an end of 5 s has become 8 s to 9 s here; an equal start and end stay as
    // they are.
    const int left = ToTicks(start);
    const int right = ToTicks(end);
    // During a drag, a range that the markers already show brings nothing new, and going on would
    // end the edit being dragged.
    if (m_userDragging && left == m_left.thumb->value() && right == m_right.thumb->value())
        return;
    EndTrimEdits();

    // Blocked, the markers do not reach UpdateBorder(), so the range between them is redrawn by
    // hand at the end.
    const QSignalBlocker blockLeft(m_left.thumb);
    const QSignalBlocker blockRight(m_right.thumb);
    if (m_ui->VisibleProgress->maximum() < right)
        m_ui->VisibleProgress->setMaximum(right);
    // The limits move before the values: if the right marker was held to 21 s or later, a new
    // range of 5 s to 10 s needs that minimum lowered to 6 s first.
    LimitMarkers(start, end);
    m_left.thumb->setValue(left);
    m_right.thumb->setValue(right);
    ShowMarkerTimes(start, end);
    updateRangeBetweenMarkers();
}

void PlayerControlPanel::switchToOutputMode()
{
    SetScreenboxMode(Settings::screenboxModeOutput);
}

void PlayerControlPanel::clickPlayPause()
{
    m_ui->PlayPause->click();
}

void PlayerControlPanel::onScreenboxModeInputClicked(bool checked)
{
    if (checked)
        SetScreenboxMode(Settings::screenboxModeInput);
}

void PlayerControlPanel::onScreenboxModeOutputClicked(bool checked)
{
    if (checked)
        SetScreenboxMode(Settings::screenboxModeOutput);
}

void PlayerControlPanel::resizeEvent(QResizeEvent* event)
{
    Ordane::Gui::StateWidget::resizeEvent(event);
    updateEditPositions();
}

void PlayerControlPanel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        // The edits take their new size only once the change has gone round.
        QTimer::singleShot(0, this, &PlayerControlPanel::updateEditPositions);
        break;
    case QEvent::LanguageChange:
        Retranslate();
        break;
    default:
        break;
    }
    Ordane::Gui::StateWidget::changeEvent(event);
}

void PlayerControlPanel::Retranslate()
{
    m_ui->retranslateUi(this);
    // The marker edits are built in code, not by the form, so they are not in this list.
    for (TimeEdit* edit : {m_ui->VisibleProgressEdit, m_ui->TotalEdit, m_ui->ProgressEdit}) {
        // Setting a format widens equal time limits (nothing loaded) to the whole day: the times keep theirs.
        const qint64 minimum = edit->minimumSeconds();
        const qint64 maximum = edit->maximumSeconds();
        const qint64 seconds = edit->seconds();
        edit->setDisplayFormat(kShortFormat);
        // The limits go back before the time, so that the time is set within its own limits.
        edit->setMinimumSeconds(minimum);
        edit->setMaximumSeconds(maximum);
        edit->setSeconds(seconds);
    }
}

void PlayerControlPanel::updateRangeBetweenMarkers()
{
    m_ui->VisibleProgress->setRanges({{m_left.thumb->value(), m_right.thumb->value(), 0}});
}

// Sets the timeline's left margin past the wider of the two times. With widths of 40 and 44 the
// times end at 42 and 47, and the margin becomes 51; narrow times leave it at the form's 10.
void PlayerControlPanel::KeepTimelineRightOfTimes()
{
    // No thumb at the timeline's start is drawn over a time.
    const int times = std::max(kEditMargin + m_ui->VisibleProgressEdit->width(),
                               kEditMargin + 1 + m_ui->TotalEdit->width());
    QMargins margins = m_ui->position->contentsMargins();
    const int left = std::max(kTimelineMargin, times + kEditOffset);
    if (margins.left() == left)
        return;
    margins.setLeft(left);
    m_ui->position->setContentsMargins(margins);
    // The thumbs' places below are read from the timeline's new geometry; a hidden panel is laid out as it shows.
    if (isVisible())
        m_ui->position->activate();
}

// The order matters: the edits are sized first, since their widths decide the timeline's margin;
// the margin decides where the thumbs lie; and the marker edits are placed by the thumbs.
void PlayerControlPanel::updateEditPositions()
{
    // Out of any layout, the floating edits take their size from their text and font here.
    for (TimeEdit* edit : {m_ui->TotalEdit, m_ui->VisibleProgressEdit, m_left.edit, m_right.edit}) {
        edit->updateStyle();
        edit->resize(edit->width(), edit->sizeHint().height());
    }
    update();
    KeepTimelineRightOfTimes();

    Ordane::Gui::TimelineSlider* slider = m_ui->VisibleProgress;
    // Thumb rectangles are in the slider's coordinates, while the edits are children of the panel,
    // hence the mapping.
    const QPoint left = slider->mapTo(this, slider->thumbRect(m_left.thumb).topLeft());
    const QRect rightRect = slider->thumbRect(m_right.thumb);
    const QPoint right = slider->mapTo(this, rightRect.topLeft());
    // The left edit sits above its thumb but not past the panel's top. With a height of 20, a
    // thumb at 30 puts it at 6; a thumb at 20 would give -4, so it stops at 2.
    m_left.edit->move(left.x() + kEditOffset,
                      std::max(kEditMargin, left.y() - kEditOffset - m_left.edit->height()));
    // The right edit sits below its thumb but not past the bottom. For a thumb at 30 that is 12
    // high, it goes to 46, unless the panel's height leaves less room.
    m_right.edit->move(right.x() + kEditOffset, std::min(right.y() + rightRect.height() + kEditOffset,
                                                         height() - kEditMargin - m_right.edit->height()));
    m_ui->VisibleProgressEdit->move(kEditMargin, kEditMargin);
    m_ui->TotalEdit->move(kEditMargin + 1, height() - kEditMargin - m_ui->TotalEdit->height());

    slider->setLayoutParameter(m_ui->TotalEdit->height());
    slider->updateThumbLayout();
    for (AdvancedSliderThumb* thumb : {m_positionThumb, m_left.thumb, m_right.thumb})
        thumb->setValue(thumb->value());
    slider->update();
}

// Takes over a new range of Progress. A range of 0 to 0 means that nothing is loaded: the markers
// are hidden, the timeline is disabled, thumbs and times go to zero, and the visible timeline gets
// a length of one second instead of none.
void PlayerControlPanel::updateVisibleRange()
{
    EndTrimEdits();
    Ordane::Gui::TimelineSlider* progress = m_ui->Progress;
    const Ordane::avTime minimum = progress->toMicroseconds(progress->minimum());
    Ordane::avTime maximum = progress->toMicroseconds(progress->maximum());
    // The logic fills the range before the edit's maximum: the duration is the range's.
    const qint64 durationSeconds = maximum / kSecond;
    // The duration above is cut to whole seconds, 12400000 giving 12. It is taken before the empty
    // case raises the maximum to one second, so the marker edits are still limited to 0 then.
    const bool loaded = minimum != 0 || maximum != 0;
    // The list holds copies of the two markers, but their pointers lead to the same thumbs and
    // edits.
    for (const Marker& marker : {m_left, m_right})
        marker.thumb->setVisible(loaded);
    m_ui->VisibleProgress->setEnabled(loaded);
    if (loaded) {
        m_ui->VisibleProgressEdit->setMaximumSeconds(durationSeconds);
        m_ui->VisibleProgressEdit->setSeconds(m_ui->ProgressEdit->seconds());
    } else {
        m_ui->VisibleProgress->setValue(0);
        m_left.thumb->setValue(0);
        m_right.thumb->setValue(0);
        m_ui->VisibleProgressEdit->setMinimumSeconds(0);
        m_ui->VisibleProgressEdit->setMaximumSeconds(0);
        updateRangeBetweenMarkers();
        maximum = kSecond;
    }
    m_ui->VisibleProgress->setRange(minimum, maximum);
    {
        // A new limit can change an edit's time, and the guard keeps that from passing as an edit
        // by the user.
        const QScopedValueRollback<bool> guard(m_updating, true);
        for (const Marker& marker : {m_left, m_right}) {
            marker.edit->setMinimumSeconds(0);
            marker.edit->setMaximumSeconds(durationSeconds);
        }
    }
    // This comes before the timer is stopped, as EndTrimEdits() and the thumbs' signals may have
    // started a seek on the way.
    updateEditPositions();
    // No seek stays pending across a change of source.
    m_progressTimer->stop();
}

void PlayerControlPanel::updateLeftBorder()
{
    UpdateBorder(m_left, &PlayerControlPanel::toggleLeftBorderUpdate);
}

void PlayerControlPanel::updateRightBorder()
{
    UpdateBorder(m_right, &PlayerControlPanel::toggleRightBorderUpdate);
}

// Follows a marker's thumb, whoever moved it. The band between the markers is redrawn in any case,
// but a seek and a range report start only while the marker is being edited and the move is not
// the panel's own.
void PlayerControlPanel::UpdateBorder(const Marker& marker, void (PlayerControlPanel::*toggle)(bool))
{
    // Dragging a marker starts its edit as a click on it does.
    if (!marker.thumb->isChecked() && m_userDragging)
        (this->*toggle)(true);
    // The checked state is read afresh: the toggle above may just have set it and has released its
    // guard by now, so the very first move of a drag already counts.
    if (marker.thumb->isChecked() && !m_updating) {
        const QScopedValueRollback<bool> guard(m_updating, true);
        // The picture follows the marker.
        setProgressValueLater(marker.thumb->value());
        emitTranscodingRangeChangedLater();
    }
    updateRangeBetweenMarkers();
}

void PlayerControlPanel::updateLeftEdit()
{
    UpdateFromEdit(m_left);
}

void PlayerControlPanel::updateRightEdit()
{
    UpdateFromEdit(m_right);
}

void PlayerControlPanel::UpdateFromEdit(const Marker& marker)
{
    if (!marker.thumb->isChecked() || m_updating)
        return;
    // Under the guard, the thumb's signal does not make UpdateBorder() start the same seek and
    // report again. An edit showing 75 seconds gives 75000000 microseconds, which become ticks of
    // the timeline.
    const QScopedValueRollback<bool> guard(m_updating, true);
    marker.thumb->setValue(ToTicks(marker.edit->seconds() * kSecond));
    setProgressValueLater(marker.thumb->value());
    emitTranscodingRangeChangedLater();
}

// During a trim edit the picture shows a marker's frame, so the displayed playback time stays as
// it was.
void PlayerControlPanel::updateProgressTime()
{
    if (!m_left.thumb->isChecked() && !m_right.thumb->isChecked())
        m_ui->VisibleProgressEdit->setSeconds(m_ui->ProgressEdit->seconds());
}

// Serves both the position thumb and a press of PlayPause: either one ends a trim edit and takes
// the picture to the position thumb.
void PlayerControlPanel::updatePlayback()
{
    if (m_updating)
        return;
    EndTrimEdits();
    setProgressValueLater(m_positionThumb->value());
}

// Brings the visible thumbs to the player's position. Without a trim edit the position thumb
// follows; during one the edited marker moves instead, and the position thumb keeps the place to
// which the picture returns when the edit ends.
void PlayerControlPanel::updateFromPlayer()
{
    // During a drag the user's thumb leads, and positions coming from the player must not pull it
    // back.
    if (m_updating || m_userDragging)
        return;
    const QScopedValueRollback<bool> guard(m_updating, true);
    // The value passes from one slider to the other as microseconds, since each converts its own
    // ticks.
    const int value = ToTicks(m_ui->Progress->toMicroseconds(m_ui->Progress->value()));
    bool editing = false;
    // During a trim edit the frame steps move the marker.
    for (const Marker& marker : {m_left, m_right}) {
        if (!marker.thumb->isChecked())
            continue;
        editing = true;
        // A position that the marker already has, such as the echo of the panel's own seek, causes
        // no further range report.
        if (marker.thumb->value() != value) {
            marker.thumb->setValue(value);
            emitTranscodingRangeChangedLater();
        }
    }
    if (!editing && m_positionThumb->value() != value)
        m_positionThumb->setValue(value);
}

void PlayerControlPanel::toggleLeftBorderUpdate(bool on)
{
    ToggleBorderUpdate(m_left, m_right, on);
}

void PlayerControlPanel::toggleRightBorderUpdate(bool on)
{
    ToggleBorderUpdate(m_right, m_left, on);
}

// Begins or ends the edit of one marker. The setChecked() calls raise toggled again, and
// m_updating turns those nested calls away at the top.
void PlayerControlPanel::ToggleBorderUpdate(const Marker& marker, const Marker& other, bool on)
{
    if (m_updating)
        return;
    const QScopedValueRollback<bool> guard(m_updating, true);
    if (on) {
        // The marker's frame is shown paused.
        if (!m_ui->PlayPause->property("isPlay").toBool())
            m_ui->PlayPause->click();
        // One marker is edited at a time: the frame steps move only the one whose edit is shown.
        other.thumb->setChecked(false);
        other.edit->hide();
        marker.thumb->setChecked(true);
        // The edit is placed while still hidden, so that it appears beside its marker.
        updateEditPositions();
        marker.edit->show();
        marker.edit->raise();
        setProgressValueLater(marker.thumb->value());
    } else {
        // With the edit over, the picture leaves the marker's frame for the position thumb, which
        // stayed in place meanwhile.
        marker.thumb->setChecked(false);
        marker.edit->hide();
        setProgressValueLater(m_positionThumb->value());
    }
}

// Passes the press on to Progress, which stays down until endUserUpdates(), so the seeks of a drag
// arrive as moves within one press.
void PlayerControlPanel::beginUserUpdates()
{
    m_userDragging = true;
    m_ui->Progress->setSliderDown(true);
}

void PlayerControlPanel::endUserUpdates()
{
    // The flag falls before the release, so the release's handlers see the drag as over. A seek
    // still pending then goes out as a whole press of its own.
    m_userDragging = false;
    m_ui->Progress->setSliderDown(false);
}

// Only the latest position is kept, and the deadline does not move. Calls at 0, 40 and 90 ms give
// one seek at about 100 ms, to the position of the last call; a long drag thus seeks at intervals
// instead of waiting for its end.
void PlayerControlPanel::setProgressValueLater(int value)
{
    m_pendingPosition = ToMicroseconds(value);
    StartOnce(m_progressTimer);
}

void PlayerControlPanel::setProgressValueNow()
{
    Ordane::Gui::TimelineSlider* progress = m_ui->Progress;
    if (m_userDragging) {
        // Progress has been down since beginUserUpdates(), and releasing it here would end the
        // drag for its listeners.
        progress->setValue(m_pendingPosition);
        return;
    }
    // One whole press, move and release, as the panel logic takes a seek.
    progress->setSliderDown(true);
    progress->setValue(m_pendingPosition);
    progress->setSliderDown(false);
}

// Shows the markers' new range at once and announces it later. The callers hold m_updating, so the
// times and limits written here do not come back through UpdateFromEdit() or UpdateBorder() as
// further changes.
void PlayerControlPanel::emitTranscodingRangeChangedLater()
{
    const Ordane::avTime start = ToMicroseconds(m_left.thumb->value());
    const Ordane::avTime end = ToMicroseconds(m_right.thumb->value());
    ShowMarkerTimes(start, end);
    LimitMarkers(start, end);
    updateEditPositions();
    updateRangeBetweenMarkers();
    // A later change overwrites this pair without restarting a running timer, so the signal
    // carries the last range set within the 500 ms.
    m_pendingRangeStart = start;
    m_pendingRangeEnd = end;
    StartOnce(m_rangeTimer);
}

void PlayerControlPanel::emitTranscodingRangeChangedNow()
{
    // Set for the emission only, during which changeTranscodingRange() ignores what direct
    // listeners hand back.
    const QScopedValueRollback<bool> emitting(m_emittingRange, true);
    emit transcodingRangeChanged(m_pendingRangeStart, m_pendingRangeEnd);
}

// Only the sign counts: 1 or more steps one frame forward, 0 or less one back, and a factor of 5
// is still a single click. During a trim edit the resulting position moves the marker by way of
// updateFromPlayer().
void PlayerControlPanel::progressSteped(int factor)
{
    if (factor < 1)
        m_ui->PrevFrame->click();
    else
        m_ui->NextFrame->click();
}

int PlayerControlPanel::ToTicks(Ordane::avTime microseconds) const
{
    return m_ui->VisibleProgress->toTicks(microseconds);
}

Ordane::avTime PlayerControlPanel::ToMicroseconds(int ticks) const
{
    return m_ui->VisibleProgress->toMicroseconds(ticks);
}

// Returns early when no marker is checked, so that callers can use it freely without causing a
// seek, and under m_updating, when the panel itself is changing the markers.
void PlayerControlPanel::EndTrimEdits()
{
    if (m_updating || (!m_left.thumb->isChecked() && !m_right.thumb->isChecked()))
        return;
    const QScopedValueRollback<bool> guard(m_updating, true);
    for (const Marker& marker : {m_left, m_right}) {
        marker.thumb->setChecked(false);
        marker.edit->hide();
    }
    setProgressValueLater(m_positionThumb->value());
}

// The times are cut to whole seconds, and the limits keep the edits at least one second apart. A
// range of 2.5 s to 9.9 s shows 2 and 9, with the left edit going up to 8 and the right one down
// to 3.
void PlayerControlPanel::ShowMarkerTimes(Ordane::avTime start, Ordane::avTime end)
{
    const qint64 startSeconds = start / kSecond;
    const qint64 endSeconds = end / kSecond;
    // The limits first, so that the old ones cannot hold the new times back.
    m_left.edit->setMaximumSeconds(endSeconds - 1);
    // This maximum only grows here: updateVisibleRange() sets it to the duration, and a range that
    // reaches further raises it.
    m_right.edit->setMaximumSeconds(std::max(m_right.edit->maximumSeconds(), endSeconds));
    m_right.edit->setMinimumSeconds(startSeconds + 1);
    m_left.edit->setSeconds(startSeconds);
    m_right.edit->setSeconds(endSeconds);
}

// Keeps the thumbs a second apart, as the edits are. For 3 s to 10 s the left thumb may go up to 9
// s and the right one down to 4 s, so both limits must be renewed whenever either marker moves.
void PlayerControlPanel::LimitMarkers(Ordane::avTime start, Ordane::avTime end)
{
    m_left.thumb->setMaximum(ToTicks(end - kSecond));
    m_right.thumb->setMinimum(ToTicks(start + kSecond));
}
