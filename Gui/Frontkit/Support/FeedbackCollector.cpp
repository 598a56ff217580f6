/*
 * Gathers log files and a short system description in memory, then packs them into a uniquely
 * named zip archive in the work folder. Collect drives the steps, which share the entry list and a
 * running byte total; the list has to be cleared first and filled before ZipData reads it. Success
 * yields the archive's path, while a missing work folder or a failed write yields an empty string.
 */
#include "Gui/Frontkit/Support/FeedbackCollector.h"

#include <memory>

#include <glog/logging.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>

#include "Gui/Frontkit/Base/StringConversions.h"

namespace Ordane {
namespace Gui {

const QString FeedbackCollector::collectionDirectory = QStringLiteral("FeedbackData");
const QString FeedbackCollector::logSubdir = QStringLiteral("LOG");
const QString FeedbackCollector::sysinfoSubdir = QStringLiteral("SysInfo");
const QString FeedbackCollector::sysinfoFilename = QStringLiteral("SysInfo.txt");
const QString FeedbackCollector::resultFilename = QStringLiteral("feedback");
const QString FeedbackCollector::resultExtention = QStringLiteral(".zip");

namespace {

void LogArchiveFailure(const QString& archive, const char* reason)
{
    LOG(ERROR) << "Cannot write the support-request archive " << QStringToUtf8(archive) << ": " << reason;
}

// Frees an archive that was not closed, leaving its file as it was.
struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

} // namespace

FeedbackCollector::FeedbackCollector(const QString& logFolder, const QString& workFolder,
                                     const QString& applicationName)
    : m_logFolder(logFolder)
    , m_workFolder(workFolder)
    , m_applicationName(applicationName)
{
}

FeedbackCollector::~FeedbackCollector() = default;

QString FeedbackCollector::Collect()
{
    // The results of these steps are not checked: without a readable log the archive still carries
    // the system description.
    Clean();
    CopyLog();
    GenerateSysinfo();
    if (m_workFolder.isEmpty())
        return QString();
    // Opening the temporary file replaces the X's with a unique part and creates the file, which
    // reserves the name, so earlier archives are not overwritten.
    QTemporaryFile archive(QDir(m_workFolder).filePath(resultFilename + QStringLiteral("-XXXXXX") + resultExtention));
    // Without this the file would be deleted when the local object goes out of scope; on success
    // it is left for the caller to remove.
    archive.setAutoRemove(false);
    if (!archive.open()) {
        LOG(ERROR) << "Cannot create the support-request archive in " << QStringToUtf8(m_workFolder) << ": "
                   << QStringToUtf8(archive.errorString());
        return QString();
    }
    const QString path = archive.fileName();
    archive.close();
    if (!ZipData(path)) {
        // Removes the placeholder created above, so a failed attempt leaves no empty file behind.
        QFile::remove(path);
        return QString();
    }
    return path;
}

bool FeedbackCollector::Clean()
{
    m_entries.clear();
    m_totalBytes = 0;
    return true;
}

bool FeedbackCollector::CopyLog()
{
    if (m_logFolder.isEmpty())
        return false;
    // Links (glog's links to the newest files among them) are skipped: nothing outside the folder is read.
    const QFileInfoList files =
        QDir(m_logFolder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Name);
    bool added = false;
    for (const QFileInfo& info : files) {
        // A file that does not fit is passed over, not the end of the loop, so a later, smaller
        // one can still get in. With a total limit of 100, files of 60, 50 and 30 bytes in name
        // order give 60, skip the 50 (110) and add the 30 (90).
        if (info.size() > MAX_FILE_BYTES || m_totalBytes + info.size() > MAX_TOTAL_BYTES)
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The read is capped as well because a log still being written can grow after its size was
        // taken; the total then counts the bytes really read.
        const QByteArray data = file.read(MAX_FILE_BYTES);
        m_entries.append({logSubdir + "/" + info.fileName(), data});
        m_totalBytes += data.size();
        added = true;
    }
    return added;
}

bool FeedbackCollector::GenerateSysinfo()
{
    // The arguments are replaced in a single pass, so a "%2" inside the application name stays as
    // it is. This text does not count towards the byte total.
    const QString text = QStringLiteral("Application: %1\nSystem: %2\nKernel: %3 %4\nArchitecture: %5\nQt: %6\n")
                             .arg(m_applicationName, QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                  QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(),
                                  QString::fromLatin1(qVersion()));
    m_entries.append({sysinfoSubdir + "/" + sysinfoFilename, text.toUtf8()});
    return true;
}

bool FeedbackCollector::ZipData(const QString& archive)
{
    int openError = ZIP_ER_OK;
    // The file already exists, since Collect created it, so it is truncated rather than opened as
    // an archive. From here on each early return discards the unfinished archive through the smart
    // pointer.
    std::unique_ptr<zip_t, ArchiveDiscarder> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        LogArchiveFailure(archive, zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    for (const Entry& entry : m_entries) {
        // The entries outlive the archive, so libzip reads their bytes in place when it writes.
        zip_source_t* source =
            zip_source_buffer(zip.get(), entry.data.constData(), static_cast<zip_uint64_t>(entry.data.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip.get(), entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive takes over the source only when adding succeeds; after a failure it still
        // belongs to this function and has to be freed here. A null source arrives here too, as
        // index -1, and freeing null does nothing.
        if (index < 0) {
            zip_source_free(source);
            LogArchiveFailure(archive, zip_strerror(zip.get()));
            return false;
        }
        if (zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) {
            LogArchiveFailure(archive, zip_strerror(zip.get()));
            return false;
        }
    }
    // The entries are compressed and written only now, so most disk errors show up here. A failed
    // close leaves the archive open, and the smart pointer then discards it.
    if (zip_close(zip.get()) != 0) {
        LogArchiveFailure(archive, zip_strerror(zip.get()));
        return false;
    }
    // Closed: the archive is written and freed.
    zip.release();
    return true;
}

} // namespace Gui
} // namespace Ordane
