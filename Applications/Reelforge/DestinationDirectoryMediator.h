#pragma once

// Drives the main window's output-folder combo box. Its entries are, always in this order: 0 "next to the input
// file", 1 the default output folder, 2 and on the folders used recently, most recent first. Every change of the
// chosen folder is announced to the window, which hands it to the engine's item model; the recent folders and the
// chosen entry are kept in the settings store. GUI thread only.

#include <QObject>
#include <QString>
#include <QStringList>

class MainForm;

class DestinationDirectoryMediator : public QObject {
    Q_OBJECT

public:
    // Fills the box from the settings and announces the initial folder to the window before it returns.
    DestinationDirectoryMediator(MainForm& mainForm, QObject* parent);
    // Saves the history; never throws.
    ~DestinationDirectoryMediator() override;

    // Checks the chosen folder and creates it with its missing parents; false after an error message. Never throws.
    bool CreateDestinationDirectory() const;
    // Records the chosen folder at the top of the history (not entry 0, not the default folder), saves it and
    // rebuilds the box.
    void SaveCurrentDestinationDirectory();
    // Rebuilds the entries (a new interface language's text among them) and selects the chosen folder's entry.
    void SetDirectoriesList();
    // Reads the history and the chosen entry; an unreadable history is dropped with a warning.
    void LoadLastDirectories();
    // Writes the history and the chosen entry; a failure is logged and the state kept.
    void SaveLastDirectories();
    // The music, else documents, else home folder plus the sub-folder of the settings. Nothing is created.
    QString GetDefaultDestinationPath() const;
    // The box's entry of the folder, -1 when it has none.
    int indexOf(const QString& path) const;
    // The chosen folder with native separators; empty when the output goes next to the input.
    QString GetDestinationDirectory() const;
    // The box's edit text; the box reports the change like a typed one.
    void SetDestinationDirectory(const QString& path);

signals:
    void DestinationDirectoryChanged(const QString& path, bool destinationTheSameAsInput);

public slots:
    void OnComboBoxItemSelected(int index);
    void OnComboBoxTextChanged(const QString& path);
    void OnDestinationBrowseClicked();
    void OnDestinationOpenClicked();
    void SetCurrentIndex(int index);

protected:
    // The desktop, the folder dialog and the window's error box, which a test answers in their place.
    virtual void OpenFolder(const QString& folder) const;
    // A null string: cancelled.
    virtual QString AskForFolder(const QString& startFolder);
    virtual void ShowError(const QString& message) const;

private:
    // Checks and creates the chosen folder: the message that refuses it, empty when it is ready.
    QString PrepareFolder() const;
    QString CannotAccessMessage() const;

    MainForm& m_mainForm;
    int m_currentIndex = 1;
    QString m_currentFolder;
    QStringList m_history;
    bool m_sameAsInput = false;
};
