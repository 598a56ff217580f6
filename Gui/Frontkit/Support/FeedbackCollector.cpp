#include "Gui/Frontkit/Support/FeedbackCollector.h"

#include <array>

#include <glog/logging.h>

#include <QDateTime>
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

quint32 Crc32(const QByteArray& data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[i] = c;
        }
        return values;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The fields that the local and the central header of a stored (uncompressed) entry share, from "version needed".
QByteArray EntryFields(const QByteArray& name, const QByteArray& data, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    QByteArray fields;
    Put16(fields, 20);     // version needed: 2.0
    Put16(fields, 0x0800); // names are UTF-8
    Put16(fields, 0);      // stored
    Put16(fields, (clock.hour() << 11) | (clock.minute() << 5) | (clock.second() / 2));
    Put16(fields, ((date.year() - 1980) << 9) | (date.month() << 5) | date.day());
    Put32(fields, Crc32(data));
    Put32(fields, static_cast<quint32>(data.size()));
    Put32(fields, static_cast<quint32>(data.size()));
    Put16(fields, static_cast<quint32>(name.size()));
    Put16(fields, 0); // no extra field
    return fields;
}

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
    Clean();
    CopyLog();
    GenerateSysinfo();
    if (m_workFolder.isEmpty())
        return QString();
    QTemporaryFile archive(QDir(m_workFolder).filePath(resultFilename + QStringLiteral("-XXXXXX") + resultExtention));
    archive.setAutoRemove(false);
    if (!archive.open()) {
        LOG(ERROR) << "Cannot create the support-request archive in " << QStringToUtf8(m_workFolder) << ": "
                   << QStringToUtf8(archive.errorString());
        return QString();
    }
    const QString path = archive.fileName();
    archive.close();
    if (!ZipData(path)) {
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
        if (info.size() > MAX_FILE_BYTES || m_totalBytes + info.size() > MAX_TOTAL_BYTES)
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = file.read(MAX_FILE_BYTES);
        m_entries.append({logSubdir + "/" + info.fileName(), data});
        m_totalBytes += data.size();
        added = true;
    }
    return added;
}

bool FeedbackCollector::GenerateSysinfo()
{
    const QString text = QStringLiteral("Application: %1\nSystem: %2\nKernel: %3 %4\nArchitecture: %5\nQt: %6\n")
                             .arg(m_applicationName, QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                  QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(),
                                  QString::fromLatin1(qVersion()));
    m_entries.append({sysinfoSubdir + "/" + sysinfoFilename, text.toUtf8()});
    return true;
}

bool FeedbackCollector::ZipData(const QString& archive)
{
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray out;
    QByteArray directory;
    for (const Entry& entry : m_entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray fields = EntryFields(name, entry.data, now);
        Put32(directory, 0x02014b50);
        Put16(directory, 20); // made by: 2.0
        directory += fields;
        Put16(directory, 0); // no comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, static_cast<quint32>(out.size()));
        directory += name;
        Put32(out, 0x04034b50);
        out += fields + name + entry.data;
    }
    const quint32 directoryOffset = static_cast<quint32>(out.size());
    out += directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<quint32>(m_entries.size()));
    Put16(out, static_cast<quint32>(m_entries.size()));
    Put32(out, static_cast<quint32>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0); // no comment

    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size() || !file.flush()) {
        LOG(ERROR) << "Cannot write the support-request archive " << QStringToUtf8(archive) << ": "
                   << QStringToUtf8(file.errorString());
        return false;
    }
    return true;
}

} // namespace Gui
} // namespace Ordane
