#pragma once

// The program's walkthrough bubble: the form with the four hint pages (add media, change the preset, locate a
// last-used preset, start the conversion), the "Don't show anymore" box and the controls that close it. The
// controller clones it once per page. GUI thread only.
// A style or language change re-lays the bubble out in passes until its geometry stays, at most 5 per change.

#include <memory>

#include <QPointer>
#include <QRect>
#include <QSet>

#include "Gui/Frontkit/Walkthrough/WalkthroughHint.h"

class QEvent;
class QStackedWidget;
class QWidget;
class Ui_WalkthroughHint;

class WalkthroughHint : public Ordane::Gui::WalkthroughHint
{
    Q_OBJECT

public:
    WalkthroughHint();
    ~WalkthroughHint() override;

    WalkthroughHint* clone() override;
    QStackedWidget* contentStackedWidget() override;
    QWidget* bottomPaddingWidget() override;
    QWidget* topPaddingWidget() override;
    QWidget* leftPaddingWidget() override;
    QWidget* rightPaddingWidget() override;
    // The choice not to see hints again applies only to the bubble on which it is made, so it starts unchecked.
    void start(QSet<QWidget*> targets) override;
    // A widget right below the targets of the bubbles placed below them (the list's header under the add buttons):
    // such a bubble goes below that widget too, so as not to cover its texts. Clones keep it; not owned.
    void SetWidgetBelowTargets(QWidget* widget);

public slots:
    void dontShowToggled();
    void disableHintsForSessionAndClose();

protected:
    bool event(QEvent* event) override;
    QRect besideRectangle(const QRect& frameGeometry) const override;

private:
    // The pass of the current change with that number runs when its delay object is deleted, 10 ms later.
    void scheduleRelayout(int pass);
    void relayout(int pass);

    std::unique_ptr<Ui_WalkthroughHint> m_ui;
    QPointer<QWidget> m_belowTargets;
    // Counts the style and language changes; a pass of an older change stops, the newer one starts its own count.
    unsigned m_relayoutChange = 0;
};
