/*
 * Runs a walkthrough bubble whose buttons close it and whose check box switches the hints off or
 * on for good. The constructor ties the form's controls to these actions, and start resets the box
 * before the base class takes over. A style or language change travels from event through
 * scheduleRelayout to relayout, which repeats itself while the geometry still changes, up to a
 * fixed number of passes. m_relayoutChange numbers the changes, so that passes waiting for an
 * earlier one do nothing.
 */
#include "Applications/Reelforge/Window/WalkthroughHint.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "ui_WalkthroughHint.h"

namespace {

// After a change, and between passes, so that the change's own events have been handled.
const int kRelayoutDelayMs = 10;
// A word-wrapped label whose width and height feed each other may never settle.
const int kMaxRelayoutPasses = 5;
// Names a pending pass's delay object among the application's children.
const char* const kRelayoutPassName = "walkthroughHintRelayoutPass";

} // namespace

using Ordane::Gui::CheckConnection;

WalkthroughHint::WalkthroughHint() : m_ui(std::make_unique<Ui_WalkthroughHint>())
{
    m_ui->setupUi(this);
    CheckConnection(connect(m_ui->dontShowCheckBox, &QCheckBox::stateChanged, this, &WalkthroughHint::dontShowToggled),
                    "the don't-show box");
    CheckConnection(connect(m_ui->skipButton, &QToolButton::clicked, this, &QWidget::close), "the skip button");
    CheckConnection(connect(m_ui->crossButton, &QToolButton::clicked, this, &QWidget::close), "the cross button");
    CheckConnection(connect(m_ui->closeButton, &QToolButton::clicked, this,
                            &WalkthroughHint::disableHintsForSessionAndClose),
                    "the close button");
}

WalkthroughHint::~WalkthroughHint() = default;

// The caller receives a hint without a parent. Only the widget below the targets is carried over;
// the rest is as a fresh form sets it up.
WalkthroughHint* WalkthroughHint::clone()
{
    auto* hint = new WalkthroughHint;
    hint->SetWidgetBelowTargets(m_belowTargets);
    return hint;
}

QStackedWidget* WalkthroughHint::contentStackedWidget()
{
    return m_ui->contentStackedWidget;
}

QWidget* WalkthroughHint::bottomPaddingWidget()
{
    return m_ui->bottomPaddingWidget;
}

QWidget* WalkthroughHint::topPaddingWidget()
{
    return m_ui->topPaddingWidget;
}

QWidget* WalkthroughHint::leftPaddingWidget()
{
    return m_ui->leftPaddingWidget;
}

QWidget* WalkthroughHint::rightPaddingWidget()
{
    return m_ui->rightPaddingWidget;
}

void WalkthroughHint::start(QSet<QWidget*> targets)
{
    // Unticking a ticked box emits stateChanged, so dontShowToggled runs and enables the hints
    // before the bubble starts.
    m_ui->dontShowCheckBox->setChecked(false);
    Ordane::Gui::WalkthroughHint::start(targets);
}

void WalkthroughHint::SetWidgetBelowTargets(QWidget* widget)
{
    m_belowTargets = widget;
}

// Stretches the rectangle down past the widget below the targets, for pages whose
// walkthroughAlignment is "bottom". A frame ending at y 500 above a widget ending at 560 gives
// 560; a widget ending at 480 leaves 500. The frame must be in global coordinates, as the widget's
// rectangle is.
QRect WalkthroughHint::besideRectangle(const QRect& frameGeometry) const
{
    const QWidget* page = m_ui->contentStackedWidget->currentWidget();
    if (!m_belowTargets || !m_belowTargets->isVisible() || !page ||
        page->property("walkthroughAlignment").toString() != QLatin1String("bottom"))
        return frameGeometry;
    const QRect below(m_belowTargets->mapToGlobal(QPoint(0, 0)), m_belowTargets->size());
    QRect beside = frameGeometry;
    beside.setBottom(std::max(beside.bottom(), below.bottom()));
    return beside;
}

void WalkthroughHint::dontShowToggled()
{
    if (m_ui->dontShowCheckBox->isChecked())
        disableHintsForever();
    else
        enableHintsForever();
}

void WalkthroughHint::disableHintsForSessionAndClose()
{
    disableHintsForSession();
    close();
}

bool WalkthroughHint::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::StyleChange) {
        try {
            m_ui->retranslateUi(this);
            // Counted up before scheduling, because scheduleRelayout captures the number and a
            // pass runs only while it still matches.
            ++m_relayoutChange;
            scheduleRelayout(1);
        } catch (...) {
            LOG(ERROR) << "The walkthrough hint could not follow a style or language change ["
                       << boost::current_exception_diagnostic_information() << "].";
        }
    }
    // The base class gets the event even when the handling above failed.
    return Ordane::Gui::WalkthroughHint::event(event);
}

void WalkthroughHint::scheduleRelayout(int pass)
{
    // Not the bubble's child, whose destruction would run the pass; the application's, so that none is left over.
    auto* delay = new QObject(QCoreApplication::instance());
    delay->setObjectName(QLatin1String(kRelayoutPassName));
    // The connection has no receiver object that would end it with the bubble, so the lambda has
    // to notice by itself that the bubble is gone.
    const QPointer<WalkthroughHint> bubble(this);
    const unsigned change = m_relayoutChange;
    CheckConnection(connect(delay, &QObject::destroyed,
                            [bubble, change, pass] {
                                // The application deletes the delay objects left when it ends.
                                if (!bubble || bubble->m_relayoutChange != change || QCoreApplication::closingDown())
                                    return;
                                // The lambda runs inside the delay object's destructor, which no
                                // exception may leave.
                                try {
                                    bubble->relayout(pass);
                                } catch (...) {
                                    LOG(ERROR) << "The walkthrough hint could not be laid out again ["
                                               << boost::current_exception_diagnostic_information() << "].";
                                }
                            }),
                    "the re-layout pass");
    // The timer only deletes the delay object; its destroyed signal then starts the pass.
    QTimer::singleShot(kRelayoutDelayMs, delay, &QObject::deleteLater);
}

void WalkthroughHint::relayout(int pass)
{
    const QPointer<WalkthroughHint> alive(this);
    const QRect before = geometry();
    const std::function<void()> steps[] = {
        [this] { ensurePolished(); },   [this] { updateGeometry(); }, [this] { adjustSize(); },
        [this] { updateGeometry(); },   [this] { adjustSize(); },     [this] { updateHintPosition(); },
    };
    for (const std::function<void()>& step : steps) {
        // Lets the events posted by the step before, such as layout requests, take effect before
        // the next step measures or moves anything.
        QCoreApplication::processEvents();
        // An event handled there may have deleted the bubble, with the window of its targets for instance.
        if (!alive)
            return;
        step();
    }
    // The geometry includes the position, so a mere move also asks for another pass. Pass 4 may
    // schedule pass 5, which schedules none.
    if (geometry() != before && pass < kMaxRelayoutPasses)
        scheduleRelayout(pass + 1);
}
