#pragma once

#include <boost/function.hpp>

#include <QObject>

class QMenuBar;
class QWidget;

namespace Ordane {
namespace Gui {

// Gives the actions of a main window's application menu ("menuMacOSMenu") and Window menu ("menuWindow") their
// shortcuts and behaviour: hide the program, hide the others, minimise, zoom (maximise or restore) and bring all
// windows to the front. Menus and actions are found by their exact object names; missing ones are skipped. The
// menu bar stays in its window: a menu bar without a parent would be a window of its own here.
// Created without a parent; its owner deletes it. GUI thread only.
class MacMenuActionHandler : public QObject {
    Q_OBJECT

public:
    // The filter says which windows minimise and zoom may change; an empty filter allows every window.
    MacMenuActionHandler(QMenuBar* menuBar, boost::function<bool(QWidget*)> filter);

    // The filter's answer; true when there is no filter.
    virtual bool canManipulateWithWidget(QWidget* widget);

public slots:
    void onHideItself();
    void onHideOthers();
    // Minimise and zoom act on the active window, when there is one and the filter allows it.
    void onMinimize();
    void onZoom();
    void onBringAllToFront();

private:
    // The active window when there is one that may be changed, else null.
    QWidget* ManipulableActiveWindow();

    const boost::function<bool(QWidget*)> m_filter;
};

} // namespace Gui
} // namespace Ordane
