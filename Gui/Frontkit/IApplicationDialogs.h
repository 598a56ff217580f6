#pragma once

class QWidget;

namespace Ordane {
namespace Gui {

// The dialogs that the application shows of its own. They live in the framework's rooms, which stand on the frame,
// so the frame only knows this face: whoever builds the application hands it the framework's ApplicationDialogs
// (Support/), tests their own. GUI thread only.
class IApplicationDialogs {
public:
    virtual ~IApplicationDialogs() = default;

    // The first-start sign-up, run modally over parent (may be null); answers QDialog::Accepted when the user signed
    // up. The dialog itself stores the user's answers.
    virtual int RunSignUp(QWidget* parent) = 0;
    // The error alert for an exception that left an event handler; returns once the user has closed it.
    virtual void ShowUnhandledExceptionAlert() = 0;
};

} // namespace Gui
} // namespace Ordane
