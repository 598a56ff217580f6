#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Ordane {
namespace Gui {

// Gathers the diagnostics of a support request into one archive: the regular files directly in the log folder
// (never through a link) and a short system description. Takes everything by value, so it may run on any thread.
class FeedbackCollector {
public:
    // The archive goes into workFolder (the program's private temporary folder, ending in a separator).
    FeedbackCollector(const QString& logFolder, const QString& workFolder, const QString& applicationName);
    ~FeedbackCollector();

    // The archive's path, or empty when nothing could be written (logged). The caller removes the archive.
    QString Collect();

    // The steps of Collect: forget earlier entries, add the log files, add the system description, write.
    bool Clean();
    bool CopyLog();
    bool GenerateSysinfo();
    bool ZipData(const QString& archive);

    // The collection's layout.
    static const QString collectionDirectory; // "FeedbackData"
    static const QString logSubdir;           // "LOG"
    static const QString sysinfoSubdir;       // "SysInfo"
    static const QString sysinfoFilename;     // "SysInfo.txt"
    static const QString resultFilename;      // "feedback"
    static const QString resultExtention;     // ".zip"

    // Keeps a request small enough to upload: larger log files, and files past the total, are left out.
    static constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;
    static constexpr qint64 MAX_TOTAL_BYTES = 16 * 1024 * 1024;

private:
    struct Entry {
        QString name;
        QByteArray data;
    };

    QString m_logFolder;
    QString m_workFolder;
    QString m_applicationName;
    QList<Entry> m_entries;
    qint64 m_totalBytes = 0;
};

} // namespace Gui
} // namespace Ordane
