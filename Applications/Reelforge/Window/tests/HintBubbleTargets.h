#pragma once

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "Applications/Reelforge/Window/WalkthroughHint.h"
#include "Gui/Frontkit/Chrome/HighlightFrame.h"

namespace Ordane {
namespace Testing {

// The widgets that the hint pages point at, carrying the target names as the main window's do, in a plain window.
// Shown only when a test says so: a target counts once shown after the controller exists.
struct HintBubbleTargets
{
    HintBubbleTargets()
    {
        window.resize(780, 560);
        for (QToolButton* button : {addVideo, addAudio, addDVD})
            button->setProperty("walkthroughWidget", "addMediaWidget");
        addVideo->setGeometry(170, 20, 80, 30);
        addAudio->setGeometry(260, 20, 80, 30);
        addDVD->setGeometry(350, 20, 80, 30);
        preset->setProperty("walkthroughWidget", "changePresetWidget");
        preset->addItems({"MP4 H.264 - 1080p", "WebM VP9 - 720p"});
        preset->setGeometry(40, 150, 180, 26);
        lastUsed->setProperty("walkthroughWidget", "locatePresetsWidget");
        lastUsed->addItems({"MP4 H.264 - 1080p", "MP3 - 320 Kbps"});
        lastUsed->setGeometry(40, 250, 180, 150);
        start->setProperty("walkthroughWidget", "startConversionWidget");
        start->setGeometry(600, 460, 120, 60);
    }

    // The frame a started hint drew around its targets.
    Ordane::Gui::HighlightFrame* Frame() const
    {
        return window.findChild<Ordane::Gui::HighlightFrame*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QWidget window;
    QToolButton* addVideo = new QToolButton(&window);
    QToolButton* addAudio = new QToolButton(&window);
    QToolButton* addDVD = new QToolButton(&window);
    QComboBox* preset = new QComboBox(&window);
    QListWidget* lastUsed = new QListWidget(&window);
    QPushButton* start = new QPushButton(&window);
};

// The program's bubble that shows the named hint: one of the controller's clones.
inline ::WalkthroughHint* HintBubble(const QString& hint)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* bubble = qobject_cast<::WalkthroughHint*>(widget);
        if (bubble && bubble->contentWidget()
            && bubble->contentWidget()->property("walkthroughName").toString() == hint)
            return bubble;
    }
    return nullptr;
}

// Re-layout passes scheduled and not yet run.
inline int PendingRelayoutPasses()
{
    return static_cast<int>(QCoreApplication::instance()
                                ->findChildren<QObject*>("walkthroughHintRelayoutPass", Qt::FindDirectChildrenOnly)
                                .size());
}

inline bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

inline void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Testing
} // namespace Ordane
