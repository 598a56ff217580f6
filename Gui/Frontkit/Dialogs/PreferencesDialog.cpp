/*
 * Sets up the uic-generated form on the dialog and ties its button box to accept and reject, which
 * is how OK and Cancel become exec's result.
 */
#include "Gui/Frontkit/Dialogs/PreferencesDialog.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "ui_PreferencesDialog.h"

namespace Ordane {
namespace Gui {

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_PreferencesDialog)
{
    m_ui->setupUi(this);
    if (!connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept)
        || !connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("PreferencesDialog: the buttons cannot be connected")));
}

// Defined here because unique_ptr needs the complete Ui_PreferencesDialog to delete it.
PreferencesDialog::~PreferencesDialog() = default;

} // namespace Gui
} // namespace Ordane
