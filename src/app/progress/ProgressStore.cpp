#include "ProgressStore.h"

#include "FileName.h"
#include "KeptRows.h"
#include "Levels.h"
#include "Paths.h"
#include "PrivateFolder.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <span>
#ifdef _WIN32
#include <QFileInfo>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvale {

namespace {

// SQLite's primary result codes, as Qt passes them on.
enum : int {
    SqliteError = 1,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26
};

// SQLite's extended codes carry the primary code in their low byte: 517, a kind of busy, is 0x205
// and gives 5. Text that is no number gives -1, which StatusOf files under Other.
int NativeCode(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// Call it only after a failure: no path here returns None, and even an error without a code
// becomes Other.
StoreStatus StatusOf(const QSqlError& e) {
    StoreStatus s;
    s.Detail = e.text();
    switch (NativeCode(e)) {
    case SqliteBusy:
    case SqliteLocked:
        s.Trouble = StoreTrouble::Busy;
        break;
    case SqliteReadOnly:
    case SqliteCantOpen:
        s.Trouble = StoreTrouble::ReadOnly;
        break;
    case SqliteFull:
        s.Trouble = StoreTrouble::Full;
        break;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        s.Trouble = StoreTrouble::Damaged;
        break;
    default:
        s.Trouble = StoreTrouble::Other;
        break;
    }
    return s;
}

// Every statement that reads or writes the rows; a file is the game's when
// all of them can be prepared on it.
const char* const InsertProblemSql =
    "INSERT INTO problem (when_ms, op1, op2, tries, credit, solution_shown, skipped, seconds, ops, "
    "max_val, problems_per_set, reward_level, level) VALUES (:when, :op1, :op2, :tries, :credit, "
    ":shown, :skipped, :seconds, :ops, :max_val, :pps, :level_f, :level)";
const char* const InsertSetSql =
    "INSERT INTO problem_set (when_ms, problems, score, rewarded, ops, max_val, problems_per_set, "
    "reward_level, level) VALUES (:when, :problems, :score, :rewarded, :ops, :max_val, :pps, "
    ":level_f, :level)";
const char* const ReadSetsSql =
    "SELECT when_ms, problems, score, rewarded, ops, max_val, problems_per_set, reward_level, "
    "level FROM problem_set ORDER BY when_ms, id";
// An operation counts for a problem made with it, once even if used twice.
const char* const ReadOpsSql =
    "SELECT op, COUNT(*), SUM(skipped = 0 AND credit = 1), SUM(skipped = 0), AVG(CASE WHEN "
    "skipped = 0 THEN seconds END) FROM (SELECT op1 AS op, skipped, credit, seconds FROM problem "
    "UNION ALL SELECT op2, skipped, credit, seconds FROM problem WHERE op2 <> op1) GROUP BY op";
// The longest run of first-try answers, in the order played: each problem
// that was not one closes a run.
const char* const ReadRunsSql =
    "SELECT COALESCE(MAX(n), 0), (SELECT COUNT(*) FROM problem) FROM (SELECT COUNT(*) AS n FROM "
    "(SELECT ok, SUM(1 - ok) OVER (ORDER BY id) AS run FROM (SELECT id, (skipped = 0 AND credit "
    "= 1) AS ok FROM problem)) WHERE ok GROUP BY run)";
const char* const RowStatements[] = {InsertProblemSql, InsertSetSql, ReadSetsSql, ReadOpsSql,
                                     ReadRunsSql};

// The writer waits this long for another game's lock at each step; rows that
// still find it taken wait for the next try, so it need not wait long.
constexpr char WriterConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=500";

// Builds an SQL expression that gives the key of the first level whose operations and maximum both
// equal the row's, or '' when none does. The operations are compared as whole text, so the same
// signs in another order do not match. Keys and signs go in unescaped and must hold no single
// quote.
QString LevelCase() {
    QString sql = QStringLiteral("CASE");
    for (const Level& level : Levels)
        sql += QStringLiteral(" WHEN ops = '%1' AND max_val = %2 THEN '%3'")
                   .arg(QString::fromLatin1(level.Ops.data(), qsizetype(level.Ops.size())))
                   .arg(level.MaxVal)
                   .arg(QString::fromLatin1(level.Key.data(), qsizetype(level.Key.size())));
    return sql + QStringLiteral(" ELSE '' END");
}

} // namespace

// Each case leads from its version to the next one only, and Migrate chains them. A new file
// starts at 0 and so runs both steps, getting its level columns from case 1, not from the CREATE
// statements. A further version needs its own case and a higher CurrentSchemaVersion; with the
// number alone, the empty default would let Migrate mark the file as upgraded with nothing
// changed.
QStringList SchemaStatements(int fromVersion) {
    const QString settings = QStringLiteral(
        "ops TEXT NOT NULL, max_val INTEGER NOT NULL, problems_per_set INTEGER NOT NULL, "
        "reward_level REAL NOT NULL");
    switch (fromVersion) {
    case 0:
        return {QStringLiteral("CREATE TABLE problem (id INTEGER PRIMARY KEY, when_ms INTEGER NOT "
                               "NULL, op1 TEXT NOT NULL, op2 TEXT NOT NULL, tries INTEGER NOT "
                               "NULL, credit REAL NOT NULL, solution_shown INTEGER NOT NULL, "
                               "skipped INTEGER NOT NULL, seconds REAL NOT NULL, %1)")
                    .arg(settings),
                QStringLiteral("CREATE TABLE problem_set (id INTEGER PRIMARY KEY, when_ms INTEGER "
                               "NOT NULL, problems INTEGER NOT NULL, score REAL NOT NULL, "
                               "rewarded INTEGER NOT NULL, %1)")
                    .arg(settings)};
    case 1:
        // Version 2 keeps the level each row was played at; older rows get
        // the level their settings make.
        return {QStringLiteral("ALTER TABLE problem ADD COLUMN level TEXT NOT NULL DEFAULT ''"),
                QStringLiteral("ALTER TABLE problem_set ADD COLUMN level TEXT NOT NULL DEFAULT ''"),
                QStringLiteral("UPDATE problem SET level = %1").arg(LevelCase()),
                QStringLiteral("UPDATE problem_set SET level = %1").arg(LevelCase())};
    default:
        return {};
    }
}

struct ProgressStore::Connection {
    QString name;
    QString path;
    QSqlDatabase db;
    // Newer or Foreign: a file this game leaves exactly as it is.
    StoreTrouble untouched = StoreTrouble::None;
    bool missing = false; // opened for reading, and there is no record yet

    ~Connection() { Close(); }
    void Close() {
        // Qt wants no handle or query left on a connection when it is removed by name, hence the
        // handle is emptied before removeDatabase. With nothing opened, or after an earlier Close,
        // this does nothing.
        if (db.isValid()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        }
    }
};

// Defined here, where Connection is complete, because the unique_ptr in the header must be able to
// delete it.
ProgressStore::ProgressStore() = default;
ProgressStore::~ProgressStore() = default;

namespace {

// Renames from to to, never over a file that is there (errno EEXIST then).
bool RenameNotOver(const QString& from, const QString& to) {
#ifdef _WIN32
    // MoveFileExW without MOVEFILE_REPLACE_EXISTING never replaces a file.
    if (::MoveFileExW(reinterpret_cast<LPCWSTR>(from.utf16()),
                      reinterpret_cast<LPCWSTR>(to.utf16()), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = ::GetLastError();
    errno = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : EACCES;
    return false;
#else
    const QByteArray f = FileNameToBytes(from), t = FileNameToBytes(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that lacks the flag: the new name made first, as a link.
    return ::link(f.constData(), t.constData()) == 0 && ::unlink(f.constData()) == 0;
#endif
}

// Renames the damaged file and its journal beside it, never over another file.
QString SetAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; !RenameNotOver(path, aside); ++n) {
        if (errno != EEXIST || n > 1000)
            return {};
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    }
    for (const char* suffix : {"-wal", "-shm"})
        RenameNotOver(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}

bool Exists(const QString& path) {
#ifdef _WIN32
    return QFileInfo::exists(path);
#else
    struct stat info {};
    return ::stat(FileNameToBytes(path).constData(), &info) == 0;
#endif
}

// Qt's driver hands SQLite the name as toUtf8() makes it, which turns each
// byte that is not UTF-8 into U+FFFD: such a name goes as a URI, whose
// escapes are its very bytes. Every other name goes as it is.
struct SqliteName {
    QString name;
    bool uri = false;
};

SqliteName SqliteNameOf(const QString& path) {
    const QByteArray bytes = FileNameToBytes(path);
    if (bytes == path.toUtf8())
        return {path, false};
    const QByteArray scheme = bytes.startsWith('/') ? "file://" : "file:";
    return {QString::fromLatin1(scheme + bytes.toPercentEncoding("/")), true};
}

// Opens db on the file at path with the driver's options.
bool OpenDatabase(QSqlDatabase& db, const QString& path, QString options) {
    const SqliteName sqlite = SqliteNameOf(path);
    db.setDatabaseName(sqlite.name);
    if (sqlite.uri)
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    db.setConnectOptions(options);
    return db.open();
}

// The query ends with this function, so no statement stays active on the connection. error is
// written only on failure.
bool Exec(QSqlDatabase& db, const QString& sql, QSqlError& error) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    error = q.lastError();
    return false;
}

void RollBack(QSqlDatabase& db) {
    QSqlError ignored;
    Exec(db, QStringLiteral("ROLLBACK"), ignored);
}

// The record's folder, made private as the settings folder is; the failing
// status when it cannot be made.
std::optional<StoreStatus> MakeFolderFor(const QString& path) {
    const QString folder =
        FileNameFromBytes(QByteArray::fromStdString(FolderOf(FileNameToBytes(path).toStdString())));
    if (!MakePrivateFolder(folder))
        return StoreStatus{StoreTrouble::NoFolder, folder};
    return std::nullopt;
}

} // namespace

StoreStatus ProgressStore::Open(const QString& path) {
    static QAtomicInt serial;
    c_ = std::make_unique<Connection>();
    c_->name = QStringLiteral("quorvale-progress-%1").arg(serial.fetchAndAddRelaxed(1));
    c_->path = path;
    if (const auto failed = MakeFolderFor(path))
        return *failed;
    bool opened = false;
    const StoreStatus status = OpenUndamaged(path, opened);
    if (!opened)
        return status;
    // Told before anything is written: a file that is not the game's to
    // change is left byte for byte as it is.
    const std::optional<FileKind> kind = Kind();
    if (!kind)
        return StatusOf(c_->db.lastError());
    if (*kind == FileKind::Newer || *kind == FileKind::Foreign) {
        c_->untouched = *kind == FileKind::Newer ? StoreTrouble::Newer : StoreTrouble::Foreign;
        return {c_->untouched, path};
    }
    QSqlError error;
    // A kill between two writes leaves the one before or the one after.
    Exec(c_->db, QStringLiteral("PRAGMA journal_mode=WAL"), error);
    Exec(c_->db, QStringLiteral("PRAGMA synchronous=NORMAL"), error);
    const StoreStatus migrated = Migrate();
    return migrated.Ok() ? status : migrated;
}

StoreStatus ProgressStore::OpenUndamaged(const QString& path, bool& opened) {
    StoreStatus status;
    for (int attempt = 0; attempt < 2; ++attempt) {
        c_->Close();
        c_->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c_->name);
        if (!OpenDatabase(c_->db, path, QLatin1String(WriterConnectOptions))) {
            StoreStatus failed = StatusOf(c_->db.lastError());
            c_->Close();
            return failed;
        }
        QSqlQuery q(c_->db);
        const bool read = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next();
        if (read && q.value(0).toString() == QLatin1String("ok")) {
            opened = true;
            return status;
        }
        const StoreStatus why =
            read ? StoreStatus{StoreTrouble::Damaged, {}} : StatusOf(q.lastError());
        q = QSqlQuery();
        c_->Close();
        if (why.Trouble != StoreTrouble::Damaged)
            return why;
        // Never deleted: set aside under a new name, and a new file begun.
        const QString aside = SetAside(path);
        if (aside.isEmpty())
            return {StoreTrouble::ReadOnly, path};
        status = {StoreTrouble::Damaged, aside};
    }
    return status;
}

bool ProgressStore::HasOurTables() {
    return Prepares(RowStatements);
}

bool ProgressStore::Prepares(std::span<const char* const> statements) {
    QSqlQuery q(c_->db);
    for (const char* sql : statements)
        if (!q.prepare(QLatin1String(sql)))
            return false;
    return true;
}

bool ProgressStore::IsEmpty() {
    QSqlQuery q(c_->db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next() &&
           q.value(0).toInt() == 0;
}

std::optional<ProgressStore::FileKind> ProgressStore::Kind() {
    const std::optional<int> version = SchemaVersion();
    if (!version)
        return std::nullopt;
    // No version of the game writes a negative one; a file of version 0 is
    // the game's only while it is still empty.
    if (*version == 0)
        return IsEmpty() ? FileKind::Empty : FileKind::Foreign;
    if (*version > CurrentSchemaVersion)
        return FileKind::Newer;
    // An earlier version's tables lack only later columns; the problems'
    // figures read from columns every version has.
    const char* const older[] = {ReadOpsSql, ReadRunsSql};
    if (*version > 0 && *version < CurrentSchemaVersion)
        return Prepares(older) ? FileKind::Older : FileKind::Foreign;
    return *version == CurrentSchemaVersion && HasOurTables() ? FileKind::Current
                                                              : FileKind::Foreign;
}

StoreStatus ProgressStore::Migrate() {
    const int version = SchemaVersion().value_or(0);
    if (!c_->db.transaction())
        return StatusOf(c_->db.lastError());
    QSqlError error;
    for (int v = version; v < CurrentSchemaVersion; ++v) {
        QStringList steps = SchemaStatements(v);
        steps << QStringLiteral("PRAGMA user_version = %1").arg(v + 1);
        for (const QString& sql : steps) {
            if (Exec(c_->db, sql, error))
                continue;
            c_->db.rollback();
            // A step that finds other tables than the game's: not its file.
            const bool foreign = NativeCode(error) == SqliteError;
            if (foreign)
                c_->untouched = StoreTrouble::Foreign;
            return foreign ? StoreStatus{StoreTrouble::Foreign, c_->path} : StatusOf(error);
        }
    }
    if (!HasOurTables()) {
        c_->db.rollback();
        c_->untouched = StoreTrouble::Foreign;
        return {StoreTrouble::Foreign, c_->path};
    }
    if (!c_->db.commit()) {
        const StoreStatus failed = StatusOf(c_->db.lastError());
        c_->db.rollback();
        return failed;
    }
    return {};
}

StoreStatus ProgressStore::OpenForReading(const QString& path, int busyTimeoutMs) {
    static QAtomicInt serial;
    c_ = std::make_unique<Connection>();
    c_->name = QStringLiteral("quorvale-progress-reader-%1").arg(serial.fetchAndAddRelaxed(1));
    c_->path = path;
    if (!Exists(path)) {
        c_->missing = true;
        return {};
    }
    c_->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c_->name);
    if (!OpenDatabase(
            c_->db, path,
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs)))
        return StatusOf(c_->db.lastError());
    const std::optional<FileKind> kind = Kind();
    if (!kind)
        return StatusOf(c_->db.lastError());
    switch (*kind) {
    case FileKind::Empty:
        c_->missing = true; // begun by a game that has written nothing yet
        return {};
    case FileKind::Current:
        return {};
    case FileKind::Older:
        return {StoreTrouble::Older, path};
    case FileKind::Newer:
        return {StoreTrouble::Newer, path};
    default:
        return {StoreTrouble::Foreign, path};
    }
}

std::optional<int> ProgressStore::SchemaVersion() {
    if (!c_)
        return std::nullopt;
    QSqlQuery q(c_->db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

// Needs an earlier Open. The cap belongs to this connection and is not stored in the file; an
// insert that would pass it fails with SqliteFull.
void ProgressStore::SetPageLimitForTesting(int pages) {
    QSqlError ignored;
    Exec(c_->db, QStringLiteral("PRAGMA max_page_count = %1").arg(pages), ignored);
}

QString ReadTroubleText(const StoreStatus& status) {
    const auto t = [](const char* text) { return QCoreApplication::translate("Progress", text); };
    switch (status.Trouble) {
    case StoreTrouble::Newer:
        return t(QT_TRANSLATE_NOOP("Progress", "made by a newer Quorvale; left as it is"));
    case StoreTrouble::Older:
        return t(QT_TRANSLATE_NOOP("Progress",
                                   "made by an older Quorvale; brought up to date when you play"));
    case StoreTrouble::Foreign:
        return t(QT_TRANSLATE_NOOP("Progress", "not a Quorvale record; left as it is"));
    case StoreTrouble::Damaged:
        return t(QT_TRANSLATE_NOOP("Progress", "damaged; set aside and begun anew when you play"));
    case StoreTrouble::Busy:
        return t(QT_TRANSLATE_NOOP("Progress", "another game is writing it"));
    default:
        return status.Detail;
    }
}

namespace {

// Both INSERT statements must name these five placeholders.
void BindSettings(QSqlQuery& q, const RecordedSettings& in) {
    q.bindValue(QStringLiteral(":ops"), QString::fromStdString(in.Ops));
    q.bindValue(QStringLiteral(":max_val"), in.MaxVal);
    q.bindValue(QStringLiteral(":pps"), in.ProblemsPerSet);
    q.bindValue(QStringLiteral(":level_f"), in.RewardLevel);
    q.bindValue(QStringLiteral(":level"), QString::fromStdString(in.Level));
}

// The rows of the problems played, into an open transaction.
bool InsertProblems(QSqlQuery& q, const std::vector<ProblemRecord>& problems) {
    q.prepare(QLatin1String(InsertProblemSql));
    for (const ProblemRecord& p : problems) {
        q.bindValue(QStringLiteral(":when"), qint64(p.WhenMs));
        q.bindValue(QStringLiteral(":op1"), QString(QLatin1Char(p.Op1)));
        q.bindValue(QStringLiteral(":op2"), QString(QLatin1Char(p.Op2)));
        q.bindValue(QStringLiteral(":tries"), p.Tries);
        q.bindValue(QStringLiteral(":credit"), p.Credit);
        q.bindValue(QStringLiteral(":shown"), int(p.SolutionShown));
        q.bindValue(QStringLiteral(":skipped"), int(p.Skipped));
        q.bindValue(QStringLiteral(":seconds"), p.Seconds);
        BindSettings(q, p.In);
        if (!q.exec())
            return false;
    }
    return true;
}

// The rows of the sets finished, into an open transaction.
bool InsertSets(QSqlQuery& q, const std::vector<SetRecord>& sets) {
    q.prepare(QLatin1String(InsertSetSql));
    for (const SetRecord& s : sets) {
        q.bindValue(QStringLiteral(":when"), qint64(s.WhenMs));
        q.bindValue(QStringLiteral(":problems"), s.Problems);
        q.bindValue(QStringLiteral(":score"), s.Score);
        q.bindValue(QStringLiteral(":rewarded"), int(s.Rewarded));
        BindSettings(q, s.In);
        if (!q.exec())
            return false;
    }
    return true;
}

bool InsertRows(QSqlQuery& q, const std::vector<ProblemRecord>& problems,
                const std::vector<SetRecord>& sets) {
    return (problems.empty() || InsertProblems(q, problems)) &&
           (sets.empty() || InsertSets(q, sets));
}

bool ReadSets(QSqlQuery& q, ProgressSummary& summary) {
    if (!q.exec(QLatin1String(ReadSetsSql)))
        return false;
    while (q.next()) {
        SetRecord s;
        s.WhenMs = q.value(0).toLongLong();
        s.Problems = q.value(1).toInt();
        s.Score = q.value(2).toDouble();
        s.Rewarded = q.value(3).toInt() != 0;
        s.In.Ops = q.value(4).toString().toStdString();
        s.In.MaxVal = q.value(5).toInt();
        s.In.ProblemsPerSet = q.value(6).toInt();
        s.In.RewardLevel = q.value(7).toDouble();
        s.In.Level = q.value(8).toString().toStdString();
        summary.Sets.push_back(std::move(s));
    }
    return true;
}

// Per operation, in the order + - x /.
bool ReadOps(QSqlQuery& q, ProgressSummary& summary) {
    if (!q.exec(QLatin1String(ReadOpsSql)))
        return false;
    std::vector<OpSummary> ops;
    while (q.next()) {
        OpSummary o;
        const QString op = q.value(0).toString();
        o.Op = op.isEmpty() ? '?' : op.at(0).toLatin1();
        o.Problems = q.value(1).toInt();
        o.FirstTry = q.value(2).toInt();
        o.Answered = q.value(3).toInt();
        o.AverageSeconds = q.value(4).isNull() ? 0.0 : q.value(4).toDouble();
        ops.push_back(o);
    }
    for (char typed : {'+', '-', 'x', '/'})
        for (const OpSummary& o : ops)
            if (o.Op == typed)
                summary.Ops.push_back(o);
    return true;
}

bool ReadRuns(QSqlQuery& q, ProgressSummary& summary) {
    if (!q.exec(QLatin1String(ReadRunsSql)) || !q.next())
        return false;
    summary.LongestFirstTryRun = q.value(0).toInt();
    summary.Problems = q.value(1).toInt();
    return true;
}

} // namespace

StoreStatus ProgressStore::Add(const std::vector<ProblemRecord>& problems,
                               const std::vector<SetRecord>& sets) {
    if (!c_ || !c_->db.isOpen())
        return {StoreTrouble::Other, {}};
    if (c_->untouched != StoreTrouble::None)
        return {c_->untouched, c_->path};
    QSqlDatabase& db = c_->db;
    // IMMEDIATE takes the write lock at once, so a busy file fails here,
    // before anything is half done; and while it is held no other game takes
    // in the same kept rows.
    QSqlError error;
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error))
        return StatusOf(error);
    const std::vector<KeptFile> kept = ReadKeptFiles(c_->path);
    QSqlQuery q(db);
    bool written = true;
    for (const KeptFile& file : kept)
        written = written && InsertRows(q, file.Rows.Problems, file.Rows.Sets);
    if (!written || !InsertRows(q, problems, sets)) {
        const QSqlError failed = q.lastError();
        RollBack(db);
        return StatusOf(failed);
    }
    q = QSqlQuery();
    if (!Exec(db, QStringLiteral("COMMIT"), error)) {
        RollBack(db);
        return StatusOf(error);
    }
    for (const KeptFile& file : kept)
        RemoveKeptFile(file.Path);
    return {};
}

StoreStatus ProgressStore::Forget() {
    if (!c_ || !c_->db.isOpen())
        return {StoreTrouble::Other, {}};
    if (c_->untouched != StoreTrouble::None)
        return {c_->untouched, c_->path};
    QSqlError error;
    if (!Exec(c_->db, QStringLiteral("BEGIN IMMEDIATE"), error))
        return StatusOf(error);
    const std::vector<KeptFile> kept = ReadKeptFiles(c_->path);
    for (const char* sql : {"DELETE FROM problem", "DELETE FROM problem_set", "COMMIT"}) {
        if (!Exec(c_->db, QString::fromLatin1(sql), error)) {
            RollBack(c_->db);
            return StatusOf(error);
        }
    }
    for (const KeptFile& file : kept)
        RemoveKeptFile(file.Path);
    return {};
}

StoreStatus ProgressStore::Keep(const QString& path, const std::vector<ProblemRecord>& problems,
                                const std::vector<SetRecord>& sets) {
    if (const auto failed = MakeFolderFor(path))
        return *failed;
    QString error;
    const QString kept = KeepRows(path, {problems, sets}, error);
    if (kept.isEmpty())
        return {StoreTrouble::Other, error};
    return {StoreTrouble::None, kept};
}

// After a failure the summary may hold the parts read before it, so it should be used only when
// the status is Ok.
StoreStatus ProgressStore::Read(ProgressSummary& summary) {
    summary = {};
    if (c_ && c_->missing)
        return {};
    if (!c_ || !c_->db.isOpen())
        return {StoreTrouble::Other, {}};
    // One snapshot for all three reads, even while another game writes.
    QSqlError error;
    // A plain BEGIN takes no write lock, so it also works on a read-only connection.
    if (!Exec(c_->db, QStringLiteral("BEGIN"), error))
        return StatusOf(error);
    QSqlQuery q(c_->db);
    q.setForwardOnly(true);
    const bool read = ReadSets(q, summary) && ReadOps(q, summary) && ReadRuns(q, summary);
    // The reads stop at the first failure, so the last error of q belongs to the one that failed.
    const StoreStatus status = read ? StoreStatus{} : StatusOf(q.lastError());
    // Ends the last SELECT before the COMMIT, which here only releases the snapshot.
    q = QSqlQuery();
    QSqlError ignored;
    Exec(c_->db, QStringLiteral("COMMIT"), ignored);
    return status;
}

} // namespace quorvale
