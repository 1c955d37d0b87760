/*
 * Turns finished problems and sets into compact JSON and back, one file for each batch. On the way
 * out the rows are serialised, an empty file is reserved under a hold, and an atomic write
 * replaces it. On the way in each candidate is checked for owner and size, then parsed as a whole
 * or passed over. Both directions share the JSON key names, so a key renamed on one side alone
 * makes the files unreadable.
 */
#include "KeptRows.h"

#include "FileName.h"
#include "OutsideFile.h"
#include "ProfileDisk.h"
#include "ProgressModule.h"
#include "TempFiles.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>
#ifdef _WIN32
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

namespace quorvale {

namespace {

// Tells these files from anything else that might carry such a name.
const QLatin1String FormKey("quorvale-kept-rows");
// Must not be 0: a file without the form key reads as 0 in Parse, and would then pass for ours.
constexpr int FormVersion = 1;
// A game keeps at most a few thousand rows; anything far larger is not ours.
constexpr std::uint64_t MaxKeptFileBytes = std::uint64_t(16) << 20;

// Goes under "in" of every problem and every set. Fields::In reads the same five keys and refuses
// the file if one is missing.
QJsonObject SettingsJson(const RecordedSettings& in) {
    return {{"ops", QString::fromStdString(in.Ops)},
            {"max_val", in.MaxVal},
            {"problems_per_set", in.ProblemsPerSet},
            {"reward_level", in.RewardLevel},
            {"level", QString::fromStdString(in.Level)}};
}

// JSON numbers are read back as doubles, which hold whole milliseconds exactly up to 2^53, so the
// time survives the round trip. Each operator becomes a string of one character, which Fields::Op
// expects.
QJsonObject ProblemJson(const ProblemRecord& p) {
    return {{"when_ms", double(p.WhenMs)},
            {"op1", QString(QLatin1Char(p.Op1))},
            {"op2", QString(QLatin1Char(p.Op2))},
            {"tries", p.Tries},
            {"credit", p.Credit},
            {"solution_shown", p.SolutionShown},
            {"skipped", p.Skipped},
            {"seconds", p.Seconds},
            {"in", SettingsJson(p.In)}};
}

QJsonObject SetJson(const SetRecord& s) {
    return {{"when_ms", double(s.WhenMs)},
            {"problems", s.Problems},
            {"score", s.Score},
            {"rewarded", s.Rewarded},
            {"in", SettingsJson(s.In)}};
}

// An empty list is still written as an empty array, since Parse refuses a file in which either
// array is missing.
QByteArray Serialise(const KeptRows& rows) {
    QJsonArray problems, sets;
    for (const ProblemRecord& p : rows.Problems)
        problems.append(ProblemJson(p));
    for (const SetRecord& s : rows.Sets)
        sets.append(SetJson(s));
    return QJsonDocument(
               QJsonObject{{FormKey, FormVersion}, {"problems", problems}, {"sets", sets}})
        .toJson(QJsonDocument::Compact);
}

// Reads the JSON values a row needs; any missing or mistyped one makes the
// whole file not of this form.
class Fields {
  public:
    explicit Fields(const QJsonObject& o) : o_(o) {}
    bool Ok() const { return ok_; }
    // A wrong type gives 0 and clears ok_, which is never set again. Callers can therefore read
    // all their fields in a row and ask Ok once at the end.
    double Number(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        ok_ = ok_ && v.isDouble();
        return v.toDouble();
    }
    bool Flag(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        ok_ = ok_ && v.isBool();
        return v.toBool();
    }
    std::string Text(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        ok_ = ok_ && v.isString();
        return v.toString().toStdString();
    }
    // The length is counted in UTF-8 bytes: "+" has one and is taken, while an empty string, "+-"
    // or a character outside ASCII fails the file.
    char Op(const char* key) {
        const std::string t = Text(key);
        ok_ = ok_ && t.size() == 1;
        return t.empty() ? 0 : t[0];
    }
    // A missing "in" becomes an empty object, so the reads below fail, and the nested result is
    // carried into this object's ok_.
    RecordedSettings In() {
        Fields in(o_.value(QLatin1String("in")).toObject());
        RecordedSettings s;
        s.Ops = in.Text("ops");
        s.MaxVal = int32_t(in.Number("max_val"));
        s.ProblemsPerSet = int32_t(in.Number("problems_per_set"));
        s.RewardLevel = in.Number("reward_level");
        s.Level = in.Text("level");
        ok_ = ok_ && in.Ok();
        return s;
    }

  private:
    QJsonObject o_;
    bool ok_ = true;
};

// Fills p even when it returns false, so a caller must then drop p, as Parse does with the whole
// batch.
bool ParseProblem(const QJsonValue& value, ProblemRecord& p) {
    Fields f(value.toObject());
    p.WhenMs = int64_t(f.Number("when_ms"));
    p.Op1 = f.Op("op1");
    p.Op2 = f.Op("op2");
    p.Tries = int32_t(f.Number("tries"));
    p.Credit = f.Number("credit");
    p.SolutionShown = f.Flag("solution_shown");
    p.Skipped = f.Flag("skipped");
    p.Seconds = f.Number("seconds");
    p.In = f.In();
    return value.isObject() && f.Ok();
}

bool ParseSet(const QJsonValue& value, SetRecord& s) {
    Fields f(value.toObject());
    s.WhenMs = int64_t(f.Number("when_ms"));
    s.Problems = int32_t(f.Number("problems"));
    s.Score = f.Number("score");
    s.Rewarded = f.Flag("rewarded");
    s.In = f.In();
    return value.isObject() && f.Ok();
}

// Bytes that are not JSON give an empty object, whose version reads as 0 and is refused. One bad
// row refuses the whole file, so a batch is never taken in part.
std::optional<KeptRows> Parse(const std::string& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
    const QJsonObject top = doc.object();
    if (top.value(FormKey).toInt() != FormVersion || !top.value("problems").isArray() ||
        !top.value("sets").isArray())
        return std::nullopt;
    KeptRows rows;
    for (const QJsonValue& v : top.value("problems").toArray())
        if (!ParseProblem(v, rows.Problems.emplace_back()))
            return std::nullopt;
    for (const QJsonValue& v : top.value("sets").toArray())
        if (!ParseSet(v, rows.Sets.emplace_back()))
            return std::nullopt;
    return rows;
}

// A new name of the pattern, reserved as an empty file readable by this user
// only and held as a live writer's, so that no reader takes it for a keep cut
// short; the atomic write then replaces it and keeps those permissions.
std::string ReserveName(const QString& recordPath, FileDescriptor& held, QString& error) {
    // Tells apart names made by this process within one millisecond. Relaxed order is enough,
    // because only the number's uniqueness matters.
    static QAtomicInt serial;
    // Padded with zeros to 15 digits so that names sort by time as text: 1700000000000 becomes
    // 001700000000000.
    const QString stamp =
        QStringLiteral("%1").arg(QDateTime::currentMSecsSinceEpoch(), 15, 10, QLatin1Char('0'));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            recordPath + QLatin1String(KeptRowsInfix) + stamp +
            QStringLiteral("-%1-%2").arg(::getpid()).arg(serial.fetchAndAddRelaxed(1));
        const std::string native = FileNameToBytes(name).toStdString();
        held = CreateLiveWriterFile(native, 0600);
        if (held.IsOpen())
            return native;
        // Only a name already taken is worth another try, which gets the next serial number. Other
        // errors end the loop at once and are reported.
        if (errno != EEXIST) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
    }
    error = QString::fromLocal8Bit(std::strerror(EEXIST));
    return {};
}

// Whether path is a regular file of this user (not a link), and its size.
bool IsRegularFileOfMine(const std::string& path, qint64& size) {
#ifdef _WIN32
    // The player's profile folder is the player's alone.
    const QFileInfo info(FileNameFromBytes(QByteArray::fromStdString(path)));
    size = info.size();
    return info.isFile() && !info.isSymLink();
#else
    // lstat looks at a link itself rather than at its target, so a link fails the regular file
    // test.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    size = info.st_size;
    return true;
#endif
}

} // namespace

// The hold lasts until this function returns, so it covers the whole time in which the reserved
// file is still empty.
QString KeepRows(const QString& recordPath, const KeptRows& rows, QString& error) {
    FileDescriptor held;
    const std::string name = ReserveName(recordPath, held, error);
    if (name.empty())
        return {};
    try {
        WriteFileAtomically(name, Serialise(rows).toStdString());
    } catch (const FileError& e) {
        error = QString::fromUtf8(e.what());
        // The hold is let go first, since RemoveIfUnlocked spares a file that a writer still
        // holds, and this one would be our own.
        held.Close();
        RemoveIfUnlocked(name);
        return {};
    }
    return FileNameFromBytes(QByteArray::fromStdString(name));
}

std::vector<KeptFile> ReadKeptFiles(const QString& recordPath) {
    std::vector<KeptFile> kept;
    for (const std::string& native : KeptFilesBeside(FileNameToBytes(recordPath).toStdString())) {
        qint64 size = 0;
        if (!IsRegularFileOfMine(native, size))
            continue;
        // Empty means reserved but not yet filled. If a running game holds it, it stays and is
        // skipped for now.
        if (size == 0) {
            RemoveIfUnlocked(native);
            continue;
        }
        std::optional<KeptRows> rows;
        try {
            rows = Parse(ReadRegularFile(native, MaxKeptFileBytes));
        } catch (const FileError&) {
        }
        // Rows are missing here when the file could not be read or was refused by Parse. It is
        // then left out of the result but stays on the disk.
        if (rows)
            kept.push_back(
                {FileNameFromBytes(QByteArray::fromStdString(native)), std::move(*rows)});
    }
    return kept;
}

// Takes the Path that ReadKeptFiles gave. A failure is not reported, and the file is then found
// again by the next ReadKeptFiles.
void RemoveKeptFile(const QString& path) {
#ifdef _WIN32
    QFile::remove(path);
#else
    ::unlink(FileNameToBytes(path).constData());
#endif
}

} // namespace quorvale
