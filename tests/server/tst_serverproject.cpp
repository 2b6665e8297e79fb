// Projects on a real PostgreSQL 15 server, started for this run by the
// CTest fixture pgcluster.sh: values survive a round trip exactly, two
// clients cannot overwrite each other's work unknowingly, saves that break
// off (cancelled, killed, server stopped) leave the previous version,
// roles without write rights can open but not save, and hostile names are
// only ever data.

#include "app/core/objectfile.h"
#include "app/core/pgconnection.h"
#include "app/core/projectlocation.h"
#include "app/core/serverproject.h"

#include "app/core/objectstore.h"
#include "app/ui/hostwindow.h"
#include "app/ui/projectsession.h"
#include "app/ui/recentprojects.h"
#include "app/ui/serverdialog.h"
#include "app/ui/storetasks.h"

#include "host/config.h"
#include "host/sqlite_array.h"

#include "testmain.h"
#include "testsupport.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <future>
#include <random>
#include <thread>

#include <csignal>

using namespace kelvra;
using namespace kelvra::app;

namespace {

// The folder of the fixture's cluster: its socket lives there.
QString cluster_folder()
{
    QFile state(qEnvironmentVariable("KELVRA_PG_STATE"));
    if (!state.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(state.readAll()).trimmed();
}

// Runs pgcluster.sh with a command on the fixture's cluster.
bool cluster(const QString &command)
{
    const int status = QProcess::execute(qEnvironmentVariable("KELVRA_PG_CLUSTER"),
                                         {command, qEnvironmentVariable("KELVRA_PG_STATE")});
    return status == 0;
}

ServerAddress address_of(const QString &database, const QString &project, const QString &user = "postgres",
                         const QString &password = "postgres")
{
    ServerAddress address = make_server_address(cluster_folder(), {}, database, user, project);
    address.password = password;
    return address;
}

// An array of n values of the element type with bytes that differ from
// element to element (booleans 0 or 1).
NdArray pattern(DType dtype, std::int64_t n, unsigned seed)
{
    NdArray array(dtype, {n});
    std::mt19937_64 random(seed);
    auto *bytes = reinterpret_cast<unsigned char *>(array.bytes());
    if (dtype == DType::Bool) {
        for (std::int64_t i = 0; i < n; ++i)
            bytes[i] = random() & 1;
    } else if (dtype == DType::Float64) {
        // Finite values: X, Y and Z are checked on load.
        double *values = array.data<double>();
        for (std::int64_t i = 0; i < n; ++i)
            values[i] = double(std::int64_t(random() >> 20)) / 1000.0 - 1.0e6;
    } else {
        for (std::int64_t i = 0; i < array.nbytes(); i += 8) {
            const std::uint64_t word = random();
            std::memcpy(bytes + i, &word, std::size_t(std::min<std::int64_t>(8, array.nbytes() - i)));
        }
    }
    return array;
}

ObjectRecord surface(const QString &name, std::int64_t columns, std::int64_t rows, unsigned seed)
{
    const std::int64_t n = columns * rows;
    ObjectRecord record;
    record.name = name;
    record.geometry_type = "Gsurface";
    for (const char *axis : {"X", "Y", "Z"})
        record.prop.insert(axis, pattern(DType::Float64, n, seed++));
    record.grid = GridGeometry{columns, rows, 1, 431000.5, 6.2e6, 12.5, -25.0, 33.25, 0, 0};
    record.colour = qRgb(12, 200, 77);
    return record;
}

// Points with a property of every real element type, texts, units and a
// current property.
ObjectRecord wells_object(unsigned seed)
{
    ObjectRecord wells;
    wells.name = "wells";
    wells.geometry_type = "Point";
    const std::int64_t n = 1000;
    for (const char *axis : {"X", "Y", "Z"})
        wells.prop.insert(axis, pattern(DType::Float64, n, seed++));
    for (DType dtype : all_dtypes()) {
        if (is_real(dtype))
            wells.prop.insert(dtype_name(dtype), pattern(dtype, n, seed++));
    }
    wells.current_property = "int16";
    for (int i = 0; i < n; ++i)
        wells.texts << QStringLiteral("well %1 ü").arg(i);
    wells.units.insert("float32", "gAPI");
    wells.units.insert("Z", "m");
    return wells;
}

// A Tsurface of two triangles, with a colour.
ObjectRecord mesh_object(unsigned seed)
{
    ObjectRecord mesh;
    mesh.name = "fault";
    mesh.geometry_type = "Tsurface";
    for (const char *axis : {"X", "Y", "Z"})
        mesh.prop.insert(axis, pattern(DType::Float64, 4, seed++));
    mesh.triangles = NdArray::from_values<std::int32_t>({0, 1, 2, 1, 2, 3}, {2, 3});
    mesh.colour = qRgb(200, 30, 30);
    return mesh;
}

// Objects that use every part of the layout: every real element type, a
// property of several chunks, a grid, triangles, texts, units, colours and
// a current property.
std::vector<ObjectRecord> sample_objects(unsigned seed = 1)
{
    // 2.5 million float64 values: 20 MB, more than one chunk.
    ObjectRecord grid = surface("top reservoir", 2500, 1000, seed + 100);
    grid.prop.insert("amplitude", pattern(DType::Float32, 2500 * 1000, seed + 7));
    grid.current_property = "amplitude";
    return {wells_object(seed), grid, mesh_object(seed + 200)};
}

// Whether the objects are equal in every stored value; says where they
// differ.
bool same_objects(const std::vector<ObjectRecord> &actual, const std::vector<ObjectRecord> &expected,
                  QString *difference)
{
    const auto differ = [difference](const QString &what) {
        *difference = what;
        return false;
    };
    if (actual.size() != expected.size())
        return differ(QStringLiteral("%1 objects instead of %2").arg(actual.size()).arg(expected.size()));
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const ObjectRecord &a = actual[i];
        const ObjectRecord &e = expected[i];
        if (a.name != e.name || a.geometry_type != e.geometry_type)
            return differ(QStringLiteral("object %1 is '%2' (%3), not '%4' (%5)")
                              .arg(i).arg(a.name, a.geometry_type, e.name, e.geometry_type));
        if (a.prop.keys() != e.prop.keys())
            return differ(QStringLiteral("'%1' has properties %2").arg(a.name, a.prop.keys().join(',')));
        for (const QString &key : e.prop.keys()) {
            if (a.prop.value(key) != e.prop.value(key))
                return differ(QStringLiteral("property '%1' of '%2' differs").arg(key, a.name));
        }
        if (a.current_property != e.current_property)
            return differ(QStringLiteral("'%1' has another current property").arg(a.name));
        if (a.colour != e.colour || a.grid != e.grid || a.texts != e.texts || a.units != e.units)
            return differ(QStringLiteral("colour, grid, texts or units of '%1' differ").arg(a.name));
        if (a.triangles != e.triangles)
            return differ(QStringLiteral("the triangles of '%1' differ").arg(a.name));
    }
    return true;
}

#define COMPARE_OBJECTS(actual, expected)                                                                              \
    do {                                                                                                               \
        QString difference_;                                                                                           \
        QVERIFY2(same_objects(actual, expected, &difference_), qPrintable(difference_));                               \
    } while (false)

// Statements of the test itself, as the cluster's superuser.
void admin(const QString &database, const QStringList &statements)
{
    PgConnection db(address_of(database, {}));
    for (const QString &sql : statements)
        db.exec(sql.toUtf8().constData());
}

std::int64_t admin_number(const QString &database, const QString &sql)
{
    PgConnection db(address_of(database, {}));
    return db.exec(sql.toUtf8().constData()).int64(0, 0);
}

// Waits until the server shows a statement matching `pattern` waiting for
// a lock, or 20 seconds.
bool wait_for_lock_wait(const QString &database)
{
    for (int i = 0; i < 2000; ++i) {
        if (admin_number(database, "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'") > 0)
            return true;
        QThread::msleep(10);
    }
    return false;
}

// Waits until the window's open or save has ended and its result is in.
bool finish(HostWindow &window)
{
    for (int i = 0; i < 2000 && !window.store->busy_reason().isEmpty(); ++i)
        QTest::qWait(10);
    QTest::qWait(20); // a prompt or a choice follows the task's end
    return window.store->busy_reason().isEmpty();
}

QString message_of(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

class TestServerProject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void server_address_keeps_no_password();
    void round_trip_keeps_every_value();
    void chunks_are_npy_blobs_of_the_arrays();
    void file_to_server_and_back_on_the_command_line();
    void imports_saved_onto_the_server();
    void tables_go_into_the_named_schema();
    void save_on_an_outdated_version_is_refused();
    void new_project_over_an_existing_one_is_refused();
    void simultaneous_saves_exactly_one_wins();
    void cancelled_save_leaves_the_previous_version();
    void cancel_reaches_a_save_waiting_for_a_lock();
    void killed_client_leaves_the_previous_version();
    void interrupted_copy_to_the_server_saves_nothing();
    void server_stopped_during_a_save_leaves_the_previous_version();
    void read_only_role_opens_but_cannot_save();
    void hostile_names_are_only_data();
    void refusals_name_server_project_and_reason();
    void window_opens_and_saves_on_the_version_it_opened();
    void window_asks_for_a_password_the_server_wants();
    void recent_projects_and_unsaved_question_name_the_server_project();
    void window_offers_another_name_when_someone_saved_meanwhile();
    void window_replaces_an_existing_project_only_when_asked();
    void server_dialog_lists_the_projects();
    void a_server_that_never_answers_holds_nothing_up();

private:
    QString m_database;
    int m_count = 0;
};

void TestServerProject::initTestCase()
{
    CONF.set_path(QDir(QDir::tempPath()).filePath(QStringLiteral("tst_serverproject-%1.ini").arg(QCoreApplication::applicationPid())));
    QVERIFY2(!cluster_folder().isEmpty(), "the PostgreSQL fixture did not start (see pg_cluster_start)");
}

void TestServerProject::init()
{
    // Each test in a database of its own, created empty.
    m_database = QStringLiteral("test_%1").arg(++m_count);
    admin("kelvra", {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_database),
                     QStringLiteral("CREATE DATABASE %1").arg(m_database)});
}

void TestServerProject::cleanup()
{
    admin("kelvra", {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database)});
}

void TestServerProject::server_address_keeps_no_password()
{
    const ServerAddress address = parse_server_uri(
        "postgresql://alice:s%40cret@db.example.org:6432/geo?sslmode=verify-full&project=north%20sea&schema=kv");
    QCOMPARE(address.password, QString("s@cret"));
    QCOMPARE(address.project, QString("north sea"));
    QCOMPARE(address.schema, QString("kv"));
    QCOMPARE(address.conninfo, QString("postgresql://alice@db.example.org:6432/geo?sslmode=verify-full"));
    QCOMPARE(address.text(),
             QString("postgresql://alice@db.example.org:6432/geo?sslmode=verify-full&project=north%20sea&schema=kv"));
    QCOMPARE(parse_server_uri("postgres://h/db?password=x&project=p").text(), QString("postgres://h/db?project=p"));
    QVERIFY_EXCEPTION_THROWN(parse_server_uri("postgresql://h/db?sslmode=require"), ValueError);
    QVERIFY_EXCEPTION_THROWN(parse_server_uri("postgresql://h/db?project="), ValueError);
    // What the dialog makes reads back as the same address.
    const ServerAddress made = make_server_address("/tmp/a b", "5433", "geo data", "bob", "p&q");
    QCOMPARE(parse_server_uri(made.text()), made);
}

void TestServerProject::round_trip_keeps_every_value()
{
    const std::vector<ObjectRecord> objects = sample_objects();
    const ServerAddress address = address_of(m_database, "north");
    QCOMPARE(save_server_project(address, objects, std::nullopt), std::int64_t(1));
    std::int64_t version = 0;
    COMPARE_OBJECTS(load_server_project(address, nullptr, &version), objects);
    QCOMPARE(version, std::int64_t(1));

    // A second save replaces the project whole.
    std::vector<ObjectRecord> fewer = {objects[2]};
    QCOMPARE(save_server_project(address, fewer, 1), std::int64_t(2));
    COMPARE_OBJECTS(load_server_project(address), fewer);
    const std::vector<ServerProjectInfo> listed = list_server_projects(address);
    QCOMPARE(listed.size(), std::size_t(1));
    QCOMPARE(listed[0].name, QString("north"));
    QCOMPARE(listed[0].saved_by, QString("postgres"));
    QCOMPARE(listed[0].version, std::int64_t(2));
    QCOMPARE(listed[0].size, std::int64_t(4 * 8 * 3 + 2 * 3 * 4));
}

void TestServerProject::chunks_are_npy_blobs_of_the_arrays()
{
    const std::vector<ObjectRecord> objects = sample_objects();
    save_server_project(address_of(m_database, "north"), objects, std::nullopt);
    // As a Python tool reads them: the blobs of a property in chunk order,
    // each an .npy file, concatenated.
    PgConnection db(address_of(m_database, {}));
    const PgResult rows = db.exec("SELECT arr FROM kelvra_chunks WHERE project = $1 AND object_name = $2 "
                                  "AND prop_name = $3 ORDER BY chunkID",
                                  {pg_text("north"), pg_text("top reservoir"), pg_text("X")});
    QVERIFY(rows.rows() > 1);
    std::vector<NdArray> parts;
    for (int row = 0; row < rows.rows(); ++row)
        parts.push_back(convert_array(rows.bytes(row, 0), std::size_t(rows.length(row, 0))));
    QCOMPARE(NdArray::concatenate(parts), objects[1].prop.value("X"));
    QCOMPARE(QByteArray(rows.bytes(0, 0), 6), QByteArray("\x93NUMPY"));
}

void TestServerProject::file_to_server_and_back_on_the_command_line()
{
    QTemporaryDir folder;
    const std::vector<ObjectRecord> objects = sample_objects(1);
    const QString file = folder.filePath("model.db");
    save_objects(file, objects);
    const QString uri = address_of(m_database, "from file").text();
    QProcess run;
    run.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PGPASSWORD", "postgres"); // one of libpq's own sources
        return environment;
    }());
    run.start(qEnvironmentVariable("KELVRA_BIN"), {file, "--save", uri});
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    COMPARE_OBJECTS(load_server_project(address_of(m_database, "from file")), objects);
    const QString back = folder.filePath("back.db");
    run.start(qEnvironmentVariable("KELVRA_BIN"), {uri, "--save", back});
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    COMPARE_OBJECTS(load_objects(back), objects);
    // A second copy onto the same server project is refused, and says why.
    run.start(qEnvironmentVariable("KELVRA_BIN"), {back, "--save", uri});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 1);
    const QString refusal = QString::fromUtf8(run.readAllStandardError());
    QVERIFY2(refusal.contains("\"from file\"") && refusal.contains("postgres"), qPrintable(refusal));
}

void TestServerProject::imports_saved_onto_the_server()
{
    QProcess run;
    run.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PGPASSWORD", "postgres");
        return environment;
    }());
    // A triangulated surface written by another tool (KELVRA_REAL_DATA).
    const QString triangulated = qEnvironmentVariable("KELVRA_REAL_DATA") + "/xtgeo-testdata/F5.ts";
    run.start(qEnvironmentVariable("KELVRA_BIN"),
              {"--import", triangulated, "--save", address_of(m_database, "imported", "postgres", {}).text()});
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    const std::vector<ObjectRecord> stored = load_server_project(address_of(m_database, "imported"));
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].name, QString("F5"));
    QCOMPARE(stored[0].triangles.shape(), (std::vector<std::int64_t>{65, 3}));
}

void TestServerProject::tables_go_into_the_named_schema()
{
    ServerAddress address = address_of(m_database, "north");
    address.schema = "Kelvra \"models\"";
    const std::vector<ObjectRecord> objects = {mesh_object(201)};
    save_server_project(address, objects, std::nullopt);
    QCOMPARE(admin_number(m_database, "SELECT count(*) FROM information_schema.tables "
                                      "WHERE table_schema = 'Kelvra \"models\"' AND table_name LIKE 'kelvra_%'"),
             std::int64_t(9));
    QCOMPARE(admin_number(m_database, "SELECT count(*) FROM information_schema.tables "
                                      "WHERE table_schema = 'public'"),
             std::int64_t(0));
    COMPARE_OBJECTS(load_server_project(address), objects);
    // Without the schema, the same database holds no such project.
    QVERIFY_EXCEPTION_THROWN(load_server_project(address_of(m_database, "north")), ServerError);
}

void TestServerProject::save_on_an_outdated_version_is_refused()
{
    const ServerAddress address = address_of(m_database, "north");
    save_server_project(address, {mesh_object(201)}, std::nullopt);
    admin(m_database, {"DROP ROLE IF EXISTS bob", "CREATE ROLE bob LOGIN PASSWORD 'bob'",
                       "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO bob"});
    ProjectLocation alice = ProjectLocation::server(address);
    ProjectLocation bob = ProjectLocation::server(address_of(m_database, "north", "bob", "bob"));
    const std::vector<ObjectRecord> opened = load_project(alice);
    load_project(bob);
    QCOMPARE(alice.version, std::optional<std::int64_t>(1));

    std::vector<ObjectRecord> bobs = opened;
    bobs[0].name = "bob's fault";
    save_project(bob, bobs);
    std::vector<ObjectRecord> alices = opened;
    alices[0].name = "alice's fault";
    try {
        save_project(alice, alices);
        QFAIL("a save on an outdated version went through");
    } catch (const ProjectConflict &conflict) {
        QCOMPARE(conflict.current().saved_by, QString("bob"));
        QCOMPARE(conflict.current().version, std::int64_t(2));
        QVERIFY(QString(conflict.what()).contains("bob"));
    }
    COMPARE_OBJECTS(load_server_project(address), bobs);
    // Alice keeps her work under a new name.
    ProjectLocation renamed = ProjectLocation::server(address.with_project("north (alice)"));
    save_project(renamed, alices);
    COMPARE_OBJECTS(load_server_project(renamed.address()), alices);
}

void TestServerProject::new_project_over_an_existing_one_is_refused()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> first = {mesh_object(201)};
    save_server_project(address, first, std::nullopt);
    std::vector<ObjectRecord> second = first;
    second[0].name = "other";
    QVERIFY_EXCEPTION_THROWN(save_server_project(address, second, std::nullopt), ProjectConflict);
    COMPARE_OBJECTS(load_server_project(address), first);
}

void TestServerProject::simultaneous_saves_exactly_one_wins()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> base = {surface("grid", 500, 400, 3)};
    save_server_project(address, base, std::nullopt);
    std::vector<ObjectRecord> first = base, second = base;
    first[0].name = "first";
    second[0].name = "second";

    // The first save stops halfway, holding the project; the second starts
    // on the same version and waits for it; then the first goes on.
    QSemaphore halfway, go_on;
    Progress paused;
    bool stopped = false;
    paused.on_step = [&](std::int64_t done) {
        if (!stopped && done > 0) {
            stopped = true;
            halfway.release();
            go_on.acquire();
        }
    };
    auto one = std::async(std::launch::async, [&] { return save_server_project(address, first, 1, &paused); });
    halfway.acquire();
    auto two = std::async(std::launch::async, [&] { return save_server_project(address, second, 1); });
    QVERIFY(wait_for_lock_wait(m_database));
    go_on.release();
    QCOMPARE(one.get(), std::int64_t(2));
    QVERIFY_EXCEPTION_THROWN(two.get(), ProjectConflict);
    COMPARE_OBJECTS(load_server_project(address), first);
}

void TestServerProject::cancelled_save_leaves_the_previous_version()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> base = sample_objects(1);
    save_server_project(address, base, std::nullopt);
    const std::vector<ObjectRecord> changed = sample_objects(2);
    // Cancelled at every tenth of the bytes: nothing changes.
    for (int tenth = 0; tenth < 10; ++tenth) {
        Progress progress;
        progress.on_step = [&](std::int64_t done) {
            if (done >= progress.total() * tenth / 10 && !progress.cancelled())
                progress.cancel();
        };
        QVERIFY_EXCEPTION_THROWN(save_server_project(address, changed, 1, &progress), Cancelled);
    }
    std::int64_t version = 0;
    COMPARE_OBJECTS(load_server_project(address, nullptr, &version), base);
    QCOMPARE(version, std::int64_t(1));
    // And a cancelled open gives nothing.
    Progress progress;
    progress.on_step = [&](std::int64_t done) {
        if (done > 0 && !progress.cancelled())
            progress.cancel();
    };
    QVERIFY_EXCEPTION_THROWN(load_server_project(address, &progress), Cancelled);
}

void TestServerProject::cancel_reaches_a_save_waiting_for_a_lock()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> base = {mesh_object(201)};
    save_server_project(address, base, std::nullopt);
    QSemaphore halfway, go_on;
    Progress paused;
    bool stopped = false;
    paused.on_step = [&](std::int64_t) {
        if (!stopped) {
            stopped = true;
            halfway.release();
            go_on.acquire();
        }
    };
    auto holder = std::async(std::launch::async, [&] { return save_server_project(address, base, 1, &paused); });
    halfway.acquire();
    // The second save waits inside the server for the first one's row
    // lock: only a cancel request to the server can stop it there.
    Progress waiting;
    auto waiter = std::async(std::launch::async, [&] { return save_server_project(address, base, 1, &waiting); });
    QVERIFY(wait_for_lock_wait(m_database));
    waiting.cancel();
    const bool ended = waiter.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    go_on.release();
    QVERIFY2(ended, "the cancelled save went on waiting");
    QVERIFY_EXCEPTION_THROWN(waiter.get(), Cancelled);
    QCOMPARE(holder.get(), std::int64_t(2));
}

void TestServerProject::killed_client_leaves_the_previous_version()
{
    // A project large enough to take a while, saved again onto itself by
    // the program, which is killed while the chunks stream in.
    const ServerAddress address = address_of(m_database, "big");
    const std::vector<ObjectRecord> base = {surface("big", 2000, 2000, 9)};
    save_server_project(address, base, std::nullopt);
    QProcess run;
    run.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PGPASSWORD", "postgres");
        return environment;
    }());
    const QString uri = address_of(m_database, "big", "postgres", {}).text();
    run.start(qEnvironmentVariable("KELVRA_BIN"), {uri, "--save", uri});
    QVERIFY(run.waitForStarted());
    bool midway = false;
    for (int i = 0; i < 6000 && !midway && run.state() == QProcess::Running; ++i) {
        midway = admin_number(m_database, "SELECT coalesce(max(bytes_processed), 0) FROM pg_stat_progress_copy "
                                          "WHERE relid = 'kelvra_chunks'::regclass") > 0;
        if (!midway)
            QThread::msleep(5);
    }
    QVERIFY2(midway, "the program's save was never seen streaming");
    ::kill(pid_t(run.processId()), SIGKILL);
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    std::int64_t version = 0;
    COMPARE_OBJECTS(load_server_project(address, nullptr, &version), base);
    QCOMPARE(version, std::int64_t(1));
    // The server dropped the killed save: the project saves again at once.
    QCOMPARE(save_server_project(address, base, 1), std::int64_t(2));
}

void TestServerProject::interrupted_copy_to_the_server_saves_nothing()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("big.db");
    save_objects(file, {surface("big", 2000, 2000, 9)});
    QProcess run;
    run.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PGPASSWORD", "postgres");
        return environment;
    }());
    save_server_project(address_of(m_database, "other"), {mesh_object(201)}, std::nullopt); // the tables exist
    run.start(qEnvironmentVariable("KELVRA_BIN"), {file, "--save", address_of(m_database, "big", "postgres", {}).text()});
    QVERIFY(run.waitForStarted());
    bool midway = false;
    for (int i = 0; i < 6000 && !midway && run.state() == QProcess::Running; ++i) {
        midway = admin_number(m_database, "SELECT coalesce(max(bytes_processed), 0) FROM pg_stat_progress_copy "
                                          "WHERE relid = 'kelvra_chunks'::regclass") > 0;
        if (!midway)
            QThread::msleep(5);
    }
    QVERIFY2(midway, "the program's save was never seen streaming");
    ::kill(pid_t(run.processId()), SIGINT);
    QVERIFY(run.waitForFinished(20000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 128 + SIGINT);
    QVERIFY(run.readAllStandardError().contains("nothing was saved"));
    QCOMPARE(admin_number(m_database, "SELECT count(*) FROM kelvra_projects WHERE project = 'big'"), std::int64_t(0));
    QCOMPARE(admin_number(m_database, "SELECT count(*) FROM kelvra_chunks WHERE project = 'big'"), std::int64_t(0));
}

void TestServerProject::server_stopped_during_a_save_leaves_the_previous_version()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> base = sample_objects(1);
    save_server_project(address, base, std::nullopt);
    Progress progress;
    bool crashed = false;
    progress.on_step = [&](std::int64_t done) {
        if (!crashed && done >= progress.total() / 2) {
            crashed = true;
            cluster("crash"); // pg_ctl stop -m immediate, in the middle of the chunks
        }
    };
    const QString message = message_of([&] { save_server_project(address, sample_objects(2), 1, &progress); });
    QVERIFY(crashed);
    QVERIFY2(cluster("restart"), "the server did not start again");
    QVERIFY2(message.contains("\"north\"") && message.contains(address.server_text()), qPrintable(message));
    std::int64_t version = 0;
    COMPARE_OBJECTS(load_server_project(address, nullptr, &version), base);
    QCOMPARE(version, std::int64_t(1));
}

void TestServerProject::read_only_role_opens_but_cannot_save()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> base = {mesh_object(201)};
    save_server_project(address, base, std::nullopt);
    // The least rights to read, as the documentation gives them.
    admin(m_database, {"DROP ROLE IF EXISTS reader", "CREATE ROLE reader LOGIN PASSWORD 'reader'",
                       QStringLiteral("GRANT CONNECT ON DATABASE %1 TO reader").arg(m_database),
                       "GRANT USAGE ON SCHEMA public TO reader",
                       "GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader"});
    ProjectLocation reader = ProjectLocation::server(address_of(m_database, "north", "reader", "reader"));
    COMPARE_OBJECTS(load_project(reader), base);
    std::vector<ObjectRecord> changed = base;
    changed[0].name = "changed";
    try {
        save_project(reader, changed);
        QFAIL("a read-only role saved");
    } catch (const ServerError &error) {
        const QString message = error.what();
        QVERIFY2(message.contains("permission denied") && message.contains("\"north\""), qPrintable(message));
        QCOMPARE(error.sqlstate(), QByteArray("42501"));
    }
    QVERIFY_EXCEPTION_THROWN(save_server_project(reader.address().with_project("new"), base, std::nullopt),
                             ServerError);
    COMPARE_OBJECTS(load_server_project(address), base);
    QCOMPARE(list_server_projects(address).size(), std::size_t(1));
}

void TestServerProject::hostile_names_are_only_data()
{
    const QString project = "x'); DROP TABLE kelvra_chunks; --";
    std::vector<ObjectRecord> objects = sample_objects(1);
    objects[0].name = "O'Brien\"; DELETE FROM kelvra_projects; --";
    objects[0].prop.rename("int8", "a'b\";c\\d $1 %s");
    objects[0].units.insert("a'b\";c\\d $1 %s", "m'");
    objects[0].current_property = "a'b\";c\\d $1 %s";
    objects[0].units.remove("float32");
    ServerAddress address = address_of(m_database, project);
    address.schema = "s\"; DROP SCHEMA public; --";
    const ServerAddress other = address.with_project("other");
    save_server_project(other, {objects[2]}, std::nullopt);
    save_server_project(address, objects, std::nullopt);
    COMPARE_OBJECTS(load_server_project(address), objects);
    COMPARE_OBJECTS(load_server_project(other), {objects[2]});
    QCOMPARE(list_server_projects(address).size(), std::size_t(2));
    QCOMPARE(admin_number(m_database, "SELECT count(*) FROM pg_namespace WHERE nspname = 'public'"), std::int64_t(1));
    // A URI carries such a name percent-encoded.
    QCOMPARE(parse_server_uri(address.text()).project, project);
}

void TestServerProject::refusals_name_server_project_and_reason()
{
    const ServerAddress address = address_of(m_database, "north");
    save_server_project(address, {mesh_object(201)}, std::nullopt);
    const auto check = [&](const QString &message, const QString &project, const QString &reason) {
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(project)), qPrintable(message));
        QVERIFY2(message.contains(address.server_text().section('/', 0, 2)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    };
    check(message_of([&] { load_server_project(address.with_project("south")); }), "south", "no such project");
    ServerAddress wrong = address;
    wrong.password = "wrong";
    check(message_of([&] { load_server_project(wrong); }), "north", "password authentication failed");
    ServerAddress none = address;
    none.password.clear();
    QVERIFY_EXCEPTION_THROWN(load_server_project(none), PasswordNeeded);
    check(message_of([&] { load_server_project(none); }), "north", "password");
    check(message_of([&] { load_server_project(address_of("no_such_db", "north")); }), "north",
          "database \"no_such_db\" does not exist");
}

void TestServerProject::window_opens_and_saves_on_the_version_it_opened()
{
    const ServerAddress address = address_of(m_database, "north");
    save_server_project(address, sample_objects(1), std::nullopt);
    test::ErrorRecorder errors;
    HostWindow window({"/nonexistent"});
    window.project->open_location(ProjectLocation::server(address));
    QVERIFY(finish(window));
    QCOMPARE(window.store->object_names(), QStringList({"wells", "top reservoir", "fault"}));
    QVERIFY2(window.windowTitle().contains("north"), qPrintable(window.windowTitle()));
    QCOMPARE(window.project->location().text(), address.text());
    QVERIFY(!window.project->location().text().contains("postgres:postgres"));

    window.store->remove_object("fault");
    window.project->save_location(window.project->location());
    QVERIFY(finish(window));
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    std::int64_t version = 0;
    const std::vector<ObjectRecord> saved = load_server_project(address, nullptr, &version);
    QCOMPARE(version, std::int64_t(2));
    QCOMPARE(saved.size(), std::size_t(2));
    // Saved again on the version it saved.
    window.project->save_location(window.project->location());
    QVERIFY(finish(window));
    load_server_project(address, nullptr, &version);
    QCOMPARE(version, std::int64_t(3));
}

void TestServerProject::window_asks_for_a_password_the_server_wants()
{
    const ServerAddress address = address_of(m_database, "north");
    save_server_project(address, {mesh_object(201)}, std::nullopt);
    test::ErrorRecorder errors;
    HostWindow window({"/nonexistent"});
    QString prompt;
    test::on_next_modal([&](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        prompt = input->labelText();
        QCOMPARE(input->textEchoMode(), QLineEdit::Password);
        input->setTextValue("postgres");
        input->accept();
    }, 20000);
    window.open_project(address_of(m_database, "north", "postgres", {}).text());
    QVERIFY(finish(window));
    QTRY_COMPARE_WITH_TIMEOUT(window.store->object_names(), QStringList({"fault"}), 20000);
    QVERIFY2(prompt.contains("\"north\""), qPrintable(prompt));
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    // The password stays in memory for the save, and out of the text.
    QCOMPARE(window.project->location().address().password, QString("postgres"));
    QVERIFY(!window.project->location().text().contains("postgres:postgres"));
    window.project->save_location(window.project->location());
    QVERIFY(finish(window));
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
}

void TestServerProject::recent_projects_and_unsaved_question_name_the_server_project()
{
    const ServerAddress address = address_of(m_database, "north");
    save_server_project(address, {mesh_object(201)}, std::nullopt);
    test::ErrorRecorder errors;
    HostWindow window({"/nonexistent"});
    window.project->recent->clear();
    // Typed with the password in the URI.
    const QString typed = QString(address.conninfo).replace("postgresql://postgres@", "postgresql://postgres:postgres@")
        + "?project=north";
    QVERIFY(typed.contains(":postgres@"));
    window.open_project(typed);
    QVERIFY(finish(window));
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    QCOMPARE(window.project->recent->paths(), QStringList{address.text()});
    QVERIFY(!address.text().contains(":postgres@"));
    Q_EMIT window.project->recent->menu()->aboutToShow();
    QVERIFY(window.project->recent->menu()->actions().first()->isEnabled());

    // A change, then File > Open: the question names this project.
    window.store->remove_object("fault");
    QString question;
    window.project->ask_unsaved = [&](const QString &text) {
        question = text;
        return QMessageBox::Save;
    };
    window.project->ask_file = [](bool) { return QString(); };
    window.project->choose_and_open();
    QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), 20000);
    QVERIFY2(question.contains("north"), qPrintable(question));
    // Saved on the server before going on.
    QTRY_VERIFY_WITH_TIMEOUT(load_server_project(address).empty(), 20000);
}

void TestServerProject::window_offers_another_name_when_someone_saved_meanwhile()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> base = {mesh_object(201)};
    save_server_project(address, base, std::nullopt);
    test::ErrorRecorder errors;
    HostWindow window({"/nonexistent"});
    window.project->open_location(ProjectLocation::server(address));
    QVERIFY(finish(window));
    // Someone else saves meanwhile.
    std::vector<ObjectRecord> theirs = base;
    theirs[0].name = "their fault";
    save_server_project(address, theirs, 1);

    QString refusal;
    test::on_next_modal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        refusal = box->text();
        for (QAbstractButton *button : box->buttons())
            QVERIFY2(button->text() != "Replace", "a project changed since it was opened offers to be replaced");
        // Choosing another name opens the server dialog, with the server filled in.
        test::on_next_modal([&](QWidget *dialog_widget) {
            auto *dialog = qobject_cast<ServerProjectDialog *>(dialog_widget);
            QVERIFY(dialog);
            QCOMPARE(dialog->database->text(), m_database);
            dialog->project->setText("north (mine)");
            dialog->buttons->button(QDialogButtonBox::Ok)->click();
        }, 20000);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == "Save under another name...")
                button->click();
        }
    }, 20000);
    window.project->save_location(window.project->location());
    QVERIFY(finish(window));
    QTRY_VERIFY_WITH_TIMEOUT(window.project->location().address().project == "north (mine)", 20000);
    QVERIFY(finish(window));
    QVERIFY2(refusal.contains("postgres") && refusal.contains("\"north\""), qPrintable(refusal));
    COMPARE_OBJECTS(load_server_project(address), theirs);
    COMPARE_OBJECTS(load_server_project(address.with_project("north (mine)")), base);
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
}

void TestServerProject::window_replaces_an_existing_project_only_when_asked()
{
    const ServerAddress address = address_of(m_database, "north");
    const std::vector<ObjectRecord> theirs = {mesh_object(201)};
    save_server_project(address, theirs, std::nullopt);
    HostWindow window({"/nonexistent"});
    window.store->replace_all({});
    std::vector<std::unique_ptr<GeoObject>> mine;
    mine.push_back(std::make_unique<GeoObject>(wells_object(1)));
    window.store->replace_all(std::move(mine));

    for (const char *choice : {"Cancel", "Replace"}) {
        test::on_next_modal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == choice)
                    button->click();
            }
        }, 20000);
        window.project->save_location(ProjectLocation::server(address));
        QVERIFY(finish(window));
        QVERIFY(test::modal_was_handled());
        QVERIFY(finish(window));
        if (QByteArray(choice) == "Cancel")
            COMPARE_OBJECTS(load_server_project(address), theirs);
    }
    const std::vector<ObjectRecord> stored = load_server_project(address);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].name, QString("wells"));
}

void TestServerProject::server_dialog_lists_the_projects()
{
    save_server_project(address_of(m_database, "north"), {mesh_object(201)}, std::nullopt);
    save_server_project(address_of(m_database, "alpha"), {wells_object(1)}, std::nullopt);
    ServerProjectDialog dialog(ServerProjectDialog::Mode::Open);
    dialog.host->setText(cluster_folder());
    dialog.database->setText(m_database);
    dialog.user->setText("postgres");
    QSignalSpy listed(&dialog, &ServerProjectDialog::listed);
    dialog.list_projects();
    QVERIFY(listed.wait(20000));
    // libpq found no password: the dialog asks for one.
    QVERIFY(!dialog.password->isHidden());
    QCOMPARE(dialog.projects->topLevelItemCount(), 0);
    dialog.password->setText("postgres");
    dialog.list_projects();
    QVERIFY(listed.wait(20000));
    QCOMPARE(dialog.projects->topLevelItemCount(), 2);
    QCOMPARE(dialog.projects->topLevelItem(0)->text(0), QString("alpha"));
    QCOMPARE(dialog.projects->topLevelItem(0)->text(1), QString("postgres"));
    QCOMPARE(dialog.projects->topLevelItem(1)->text(0), QString("north"));
    dialog.projects->setCurrentItem(dialog.projects->topLevelItem(1));
    const ServerAddress chosen = dialog.address();
    QCOMPARE(chosen.project, QString("north"));
    COMPARE_OBJECTS(load_server_project(chosen), {mesh_object(201)});
    // The password is never among the remembered settings.
    dialog.accept();
    QFile settings(CONF.path());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    QVERIFY(stored.contains(m_database.toUtf8()));
    QVERIFY(!stored.contains("password"));
}

void TestServerProject::a_server_that_never_answers_holds_nothing_up()
{
    // A socket that takes connections and never says a word.
    QTemporaryDir folder;
    QLocalServer silent;
    QVERIFY(silent.listen(folder.filePath(".s.PGSQL.5432")));
    // connect_timeout from the URI is kept.
    ServerAddress address = parse_server_uri(
        make_server_address(folder.path(), {}, "db", "postgres", "p").conninfo + "?connect_timeout=1&project=p");
    address.password = "x";
    const QString message = message_of([&] { list_server_projects(address); });
    QVERIFY2(message.contains("timeout expired"), qPrintable(message));
    // Closing the dialog gives up a listing that would wait for ever.
    auto dialog = std::make_unique<ServerProjectDialog>(ServerProjectDialog::Mode::Open);
    dialog->host->setText(folder.path());
    dialog->database->setText("db");
    dialog->list_projects();
    QTest::qWait(200);
    QVERIFY(dialog->listing());
    // Without the cancel, this would wait until the test's time runs out.
    dialog.reset();
}

KELVRA_TEST_MAIN(TestServerProject)

#include "tst_serverproject.moc"
