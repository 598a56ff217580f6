#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Sdk/Dialset/SupportedFormats.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"

namespace Ordane {
namespace Testing {

// A folder tree for one case. An entry ending in "/" is a folder, "name->target" a symbolic link to the entry
// target, anything else an empty file; parents are made as needed.
class TemporaryTree {
public:
    explicit TemporaryTree(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries) {
            const QString text = Gui::Utf8ToQString(entry);
            const qsizetype arrow = text.indexOf(QLatin1String("->"));
            if (arrow >= 0) {
                QFile::link(Path(text.mid(arrow + 2)), Path(text.left(arrow)));
            } else if (text.endsWith(QLatin1Char('/'))) {
                QDir().mkpath(Path(text));
            } else {
                QDir().mkpath(QFileInfo(Path(text)).path());
                QFile file(Path(text));
                file.open(QIODevice::WriteOnly);
            }
        }
    }

    QString Path(const QString& relative) const { return m_dir.filePath(relative); }
    QString Path(const std::string& relative) const { return Path(Gui::Utf8ToQString(relative)); }
    // The path below the tree's root, or the path itself when it lies elsewhere.
    std::string Relative(const std::string& path) const
    {
        const QString root = QDir(m_dir.path()).absolutePath() + QLatin1Char('/');
        const QString absolute = QFileInfo(Gui::Utf8ToQString(path)).absoluteFilePath();
        return absolute.startsWith(root) ? Gui::QStringToUtf8(absolute.mid(root.size())) : path;
    }

private:
    QTemporaryDir m_dir;
};

// The list model that records the window's three add calls as "AddItem(a)", "AddListItems(a|b)", "AddDVD(d)"
// (paths below the tree), and hands them to the engine only when told so.
class RecordingListModel : public MediaFileListModel {
public:
    RecordingListModel(TranscoderModel& model, const TemporaryTree& tree)
        : MediaFileListModel(model, Frontdoor::PresetStorage::Create(), nullptr), m_tree(tree)
    {
    }

    void AddItem(const std::string& path, PresetPtr preset) override
    {
        calls.push_back("AddItem(" + m_tree.Relative(path) + ")");
        if (refuse)
            throw std::runtime_error("scripted refusal");
        if (forward)
            MediaFileListModel::AddItem(path, preset);
    }
    void AddListItems(const std::vector<std::string>& paths, PresetPtr preset) override
    {
        std::string listed;
        for (const std::string& path : paths)
            listed += (listed.empty() ? "" : "|") + m_tree.Relative(path);
        calls.push_back("AddListItems(" + listed + ")");
        if (forward)
            MediaFileListModel::AddListItems(paths, preset);
    }
    void AddDVD(const std::string& folder, PresetPtr preset) override
    {
        calls.push_back("AddDVD(" + m_tree.Relative(folder) + ")");
        if (forward)
            MediaFileListModel::AddDVD(folder, preset);
    }

    std::vector<std::string> calls;
    bool forward = false;
    // AddItem throws, as the engine's calls may.
    bool refuse = false;

private:
    const TemporaryTree& m_tree;
};

// The window with its dialogs, extension lists and quit question answered by the test.
class ListTestWindow : public MainForm {
public:
    using MainForm::AttachListModel;

    struct DialogCall {
        QString caption;
        QString folder;
        QString filter;
        QString selectedFilter;
        QFileDialog::Options options;
        // The window's flags while the dialog runs.
        Qt::WindowFlags windowFlags;
    };

    QStringList openAnswer;
    QString folderAnswer;
    std::vector<DialogCall> dialogs;
    // Scripted engine lists per group; the engine's own for a group not listed.
    std::map<std::string, std::vector<std::string>> extensions;
    std::map<std::string, std::string> tips;
    int quitAsked = 0;

private:
    QStringList GetOpenFileNames(const QString& caption, const QString& folder, const QString& filter,
                                 QString* selectedFilter, QFileDialog::Options options) override
    {
        dialogs.push_back({caption, folder, filter, selectedFilter ? *selectedFilter : QString(), options,
                           windowFlags()});
        return openAnswer;
    }
    QString GetExistingDirectory(const QString& caption, const QString& folder,
                                 QFileDialog::Options options) override
    {
        dialogs.push_back({caption, folder, QString(), QString(), options, windowFlags()});
        return folderAnswer;
    }
    std::vector<std::string> GetGroupExtensions(const std::string& group) const override
    {
        const auto found = extensions.find(group);
        return found != extensions.end() ? found->second : Conf::GetSupportedFormatExtensions(group);
    }
    std::string GetGroupTip(const std::string& group) const override
    {
        const auto found = tips.find(group);
        return found != tips.end() ? found->second : Conf::GetFormatExtentionTip(group);
    }
    bool OnQuit() override
    {
        ++quitAsked;
        return true;
    }
};

// Puts a settings store in memory in the application's place for the life of the object, so that each case starts
// from no stored folders.
class MemorySettingsInPlace {
public:
    MemorySettingsInPlace() : m_previous(App().GetSettingsManager())
    {
        App().SetSettingsManager(store);
    }
    ~MemorySettingsInPlace() { App().SetSettingsManager(m_previous); }

    const boost::shared_ptr<MemorySettingsManager> store = boost::make_shared<MemorySettingsManager>();

private:
    static Gui::Application& App() { return *qobject_cast<Gui::Application*>(QCoreApplication::instance()); }

    const boost::shared_ptr<Gui::ISettingsManager> m_previous;
};

// The engine's model with the scripted analyser, the recording list model over it and the window on that list.
// The window ends first, then the engine, then the list, as in the program.
class ListWindowUnderTest {
public:
    explicit ListWindowUnderTest(const std::vector<std::string>& tree = {})
        : files(tree), m_analyser(std::make_shared<FakeMediaAnalyser>(ScriptedAnswer))
    {
        engine.SetAnalyser(m_analyser);
        engine.UpdateGeneralPreset(Mp4Preset("general"));
        engine.SetDestinationDirectoryPath("/out");
        list = std::make_unique<RecordingListModel>(engine, files);
        window = std::make_unique<ListTestWindow>();
        window->AttachListModel(list.get());
    }

    QString Path(const std::string& relative) const { return files.Path(relative); }

    MemorySettingsInPlace settings;
    const TemporaryTree files;
    std::unique_ptr<RecordingListModel> list;
    TranscoderModel engine;
    std::unique_ptr<ListTestWindow> window;

private:
    std::shared_ptr<FakeMediaAnalyser> m_analyser;
};

} // namespace Testing
} // namespace Ordane
