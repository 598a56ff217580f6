#pragma once

#include <memory>

#include <boost/shared_ptr.hpp>

#include <QWidget>

#include "Sdk/Keystone/RefCountImpl.h"
#include "Sdk/Paneline/ISettingsManager.h"

class QDialog;
class Ui_EmailWidget;

namespace Ordane {
namespace Gui {

// The sign-up form: checks the name and the address and writes the answer into the application's settings store.
// Its lifetime is that of its Qt parent; the reference count is offered to callers that want one.
class EmailWidget : public QWidget {
    Q_OBJECT

public:
    // Needs the Ordane::Gui::Application with its settings store (std::logic_error otherwise).
    explicit EmailWidget(QDialog* parent);
    ~EmailWidget() override;

    virtual long AddRef() const;
    virtual long GetRefCount() const;
    // Deletes the widget when the count reaches 0.
    virtual long Release() const;

    // Marks each field "valid" or "invalid" (property "state") and shows the first failure as a tooltip.
    bool ValidateAndUpdateFields();

public slots:
    // Shows the widget with the keyboard focus in the name field.
    virtual void show();

private slots:
    void OnNoRegisterClicked();
    void OnRegisterClicked();

private:
    RefCountImpl m_refCount;
    std::unique_ptr<Ui_EmailWidget> m_ui;
    boost::shared_ptr<ISettingsManager> m_settings;
};

} // namespace Gui
} // namespace Ordane
