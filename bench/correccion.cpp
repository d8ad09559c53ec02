// Times the correction screen on a database of generated matters: loading a matter into the open screen (its
// folio and year typed, "..." pressed: the matter's read, the work centre's name, every list chosen by key, the
// gating) and saving it (the checks, the catalog keys and the UPDATE in one transaction), against the bare
// SELECT of the matter and the bare UPDATE of the same values through QSqlQuery on another connection, on SQLite
// and PostgreSQL. Each save writes a matter just loaded, with the values it holds.
//   VELTA_BENCH_CORRECCION_DB  the SQLite file (default /tmp/velta-bench-correccion.sqlite); generated when it
//                              does not hold VELTA_BENCH_N matters
//   VELTA_BENCH_N              matters (default 1000000)
//   VELTA_BENCH_PG             postgresql://user@host:port; its database velta_bench_correccion is loaded with
//                              the same matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES          loads and saves per measurement (default 300)

#include "GeneradorAsuntos.h"

#include "app/Botones.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/Fechas.h"
#include "db/procedures/Correccion.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// Both limits are in milliseconds and are compared with the medians by a strict less-than. A
// missed limit only prints "NO" in the table; the exit status stays 0.
constexpr double ObjetivoCargaMs = 50;
constexpr double ObjetivoGuardadoMs = 10;

// Prompts that answer nothing and keep the last text, so that a refused or failed save is noticed.
class PromptsMudos : public Prompts {
public:
    void mensaje(const QString &texto, const QString &, Icono) override { ultimo = texto; }
    // Returning the default the caller offers lets a save that asks something go on without a
    // person, along the path that plain Enter would take.
    Respuesta pregunta(const QString &texto, const QString &, Icono, Botones, Respuesta porOmision) override
    {
        ultimo = texto;
        return porOmision;
    }
    // An empty optional, like the empty strings of the file pickers below, stands for a prompt
    // with no answer.
    std::optional<QString> entrada(const QString &, const QString &, const QString &) override { return {}; }
    QString abrirArchivo(const QString &, const QString &, const QString &) override { return {}; }
    QString guardarArchivo(const QString &, const QString &, const QString &) override { return {}; }
    QString elegirCarpeta(const QString &, const QString &) override { return {}; }
    QString ultimo;
};

// One step of a linear congruential generator, with unsigned wraparound modulo 2^64. It depends on
// i alone, so both engines are measured on the same sequence of matters. The low bits of such a
// product repeat quickly (the lowest just alternates with i), hence the shift that drops 17 of
// them.
quint64 azar(quint64 i)
{
    const quint64 x = i * 6364136223846793005ull + 1442695040888963407ull;
    return x >> 17;
}

// Cuts one number into the three parts of a key: r itself picks the area, r / 31 the year and r /
// 977 the folio, so that the parts do not move in step. It counts on the folios of an area and
// year running from 1 without gaps.
ClaveAsunto claveDe(quint64 r, qint64 cantidad)
{
    const int area = int(r % GeneradorAsuntos::Areas);
    const int anio = int((r / 31) % GeneradorAsuntos::Anios);
    // Without the minimum of 1, an area and year with no matters would make the modulo below
    // divide by zero.
    const qint64 folios = std::max<qint64>(1, GeneradorAsuntos::folios(cantidad, area, anio));
    const qint64 folio = 1 + qint64((r / 977) % quint64(folios));
    // Folios are text of at least five digits, padded with zeros: 42 becomes "00042". The year is
    // an offset from a first year computed from today's date, so the keys depend on the day of the
    // run.
    return {QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')),
        QString::number(GeneradorAsuntos::primerAnio(QDate::currentDate()) + anio),
        GeneradorAsuntos::claves().at(area)};
}

// Takes a copy because sorting reorders it. With an even count it gives the upper of the two
// middle values: for 300 samples, index 150, the 151st smallest.
double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

double ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

// The LEFT JOIN keeps a matter whose area has no row in Areas. a.* matters too: mide picks the
// values of the bare UPDATE out of this row by column name.
const QString SelectDesnudo = QStringLiteral(
    "SELECT a.*, i.Iniciales, i.Nombre FROM DetalleDelAsunto a LEFT JOIN Areas i ON i.CveArea = a.CveAreaEnt"
    " WHERE a.Folio = ? AND a.Anio = ? AND a.CveAreaEnt = ?");
// Its 27 assigned columns and 3 key columns are bound by position, so a change in this list needs
// the same change in the column list in mide.
const QString UpdateDesnudo = QStringLiteral(
    "UPDATE DetalleDelAsunto SET CveTipoDocto = ?, ReferenciaAsunto = ?, CveCatAsunto = ?, CveTipoAsunto = ?,"
    " CveOrigenDocto = ?, FechaEmision = ?, FechaRecepcion = ?, FechaEnvioALaUAS = ?, NombreSuscriptor = ?,"
    " CargoSuscriptor = ?, DependenciaSuscriptor = ?, GeneroSuscriptor = ?, CveMuniSuscriptor = ?,"
    " CveLocaSuscriptor = ?, NombreInteresado = ?, CalleYNumInteresado = ?, ColoniaInteresado = ?,"
    " CveMuniInteresado = ?, CveLocaInteresado = ?, CveEstadoRepublica = ?, CPInteresado = ?, CT = ?,"
    " ResumenAsunto = ?, ObsAdicionalDelAsunto = ?, TipoOperacion = ?, CveUsuario = ?, FechaOperacion = ?"
    " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?");

// Rebinds each position of a query that is already prepared, so the preparation stays out of the
// timings. The values must come in the order of the placeholders. After a SELECT the caller still
// has to fetch the row and call finish().
void ejecuta(QSqlQuery &q, const QVariantList &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

// A bare connection of Qt's driver to the same database (no program layer).
QSqlDatabase conexionDesnuda(const ConfiguracionBD &config)
{
    // The name is registered for the whole process and is the same for both engines, so mide has
    // to remove it before the next call adds it again.
    const QString nombre = QStringLiteral("desnuda");
    QSqlDatabase db = config.motor == Motor::Sqlite ? QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre)
                                                    : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
    if (config.motor == Motor::Sqlite) {
        db.setDatabaseName(config.ruta);
    } else {
        db.setHostName(config.servidor);
        db.setPort(config.puerto);
        db.setDatabaseName(config.nombre);
        db.setUserName(config.usuario);
        db.setPassword(config.contrasenia);
    }
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    // The durability the program's own connections run with, so that both sides commit alike.
    if (config.motor == Motor::Sqlite) {
        // SQLite keeps both settings per connection, so they must be repeated here. With
        // foreign_keys on, the bare UPDATE also pays for checking its references.
        for (const char *pragma : {"PRAGMA foreign_keys = ON", "PRAGMA synchronous = NORMAL"}) {
            QSqlQuery q(db);
            if (!q.exec(QString::fromLatin1(pragma)))
                throw std::runtime_error(q.lastError().text().toStdString());
        }
    }
    return db;
}

void mide(const char *motor, const ConfiguracionBD &config, qint64 cantidad, int veces)
{
    auto prompts = std::make_unique<PromptsMudos>();
    // The pointer is taken before the move hands the object to the session, and is good only while
    // sesion lives.
    PromptsMudos *respuestas = prompts.get();
    Sesion sesion(Conexion::abre(config), std::move(prompts));
    Esquema::actualiza(sesion.conexion());
    sesion.CveUsuario = sesion.conexion().valor(QStringLiteral("SELECT min(CveUsuario) FROM Usuarios")).toString();
    sesion.ClaveRol = QStringLiteral("rol01");
    // Only a starting value: carga sets the area of each matter before loading it.
    sesion.CveArea = GeneradorAsuntos::claves().at(0);

    FrmModificoDatosAsunto forma(sesion);
    forma.show();
    auto *folio = forma.findChild<QLineEdit *>(QStringLiteral("TxtFolio"));
    auto *anio = forma.findChild<CmbClaveDescrip *>(QStringLiteral("CboAnio"));
    auto *buscar = forma.findChild<QPushButton *>(QStringLiteral("CmdValidaFolio"));
    auto *guardar = forma.findChild<Botones::CmdGuardar *>(QStringLiteral("CmdGuardar"));
    const auto carga = [&](const ClaveAsunto &clave) {
        // The area is part of the key but is not typed, so it goes in through the session, before
        // the click.
        sesion.CveArea = clave.CveAreaEnt;
        folio->setText(clave.Folio);
        anio->setText(clave.Anio);
        // click() runs the directly connected slots before it returns, so the result can be
        // checked on the next line.
        buscar->click();
        if (!(forma.claveCargada() == clave))
            throw std::runtime_error("a generated matter was not loaded: " + respuestas->ultimo.toStdString());
    };

    QSqlDatabase desnuda = conexionDesnuda(config);
    QSqlQuery select(desnuda);
    select.prepare(SelectDesnudo);
    QSqlQuery update(desnuda);
    update.prepare(UpdateDesnudo);

    // The four lists grow together, one entry each per saved matter, so the medians describe the
    // same matters.
    std::vector<double> cargas, selects, guardados, updates;
    // A concluded matter cannot be saved: it is loaded but not counted.
    for (quint64 i = 0; int(guardados.size()) < veces; ++i) {
        const ClaveAsunto clave = claveDe(azar(i), cantidad);
        const auto inicio = Reloj::now();
        carga(clave);
        const double cargaMs = ms(inicio);
        if (!guardar->Enabled())
            continue;
        cargas.push_back(cargaMs);

        const auto inicioSelect = Reloj::now();
        ejecuta(select, {clave.Folio, clave.Anio, clave.CveAreaEnt});
        if (!select.next())
            throw std::runtime_error("the bare SELECT found nothing");
        // The record is copied first because finish() gives up the row. Finishing also leaves no
        // read open on this connection while the screen writes through its own.
        const QSqlRecord fila = select.record();
        select.finish();
        selects.push_back(ms(inicioSelect));

        // Cleared so that the text checked after the click can only come from this save, not from
        // an earlier one.
        respuestas->ultimo.clear();
        const auto inicioGuardado = Reloj::now();
        guardar->boton()->click();
        guardados.push_back(ms(inicioGuardado));
        // Only the end of the last message is compared, so other text may precede it. This is the
        // sole sign of success the loop looks at: rewording the screen's message makes the
        // benchmark stop here.
        if (!respuestas->ultimo.endsWith(QStringLiteral("El registro ha sido actualizado correctamente.")))
            throw std::runtime_error("a save did not store: " + respuestas->ultimo.toStdString());

        // The same values again through a bare statement (committed on its own).
        QVariantList valores;
        // The values were read before the save, so any of these columns that the save changed goes
        // back to what it held.
        for (const char *columna :
            {"CveTipoDocto", "ReferenciaAsunto", "CveCatAsunto", "CveTipoAsunto", "CveOrigenDocto", "FechaEmision",
                "FechaRecepcion", "FechaEnvioALaUAS", "NombreSuscriptor", "CargoSuscriptor", "DependenciaSuscriptor",
                "GeneroSuscriptor", "CveMuniSuscriptor", "CveLocaSuscriptor", "NombreInteresado", "CalleYNumInteresado",
                "ColoniaInteresado", "CveMuniInteresado", "CveLocaInteresado", "CveEstadoRepublica", "CPInteresado",
                "CT", "ResumenAsunto", "ObsAdicionalDelAsunto", "TipoOperacion", "CveUsuario", "FechaOperacion"})
            valores << fila.value(QLatin1String(columna));
        valores << clave.Folio << clave.Anio << clave.CveAreaEnt;
        const auto inicioUpdate = Reloj::now();
        ejecuta(update, valores);
        updates.push_back(ms(inicioUpdate));
    }
    const double cargaMs = mediana(cargas), select_ = mediana(selects), guardado = mediana(guardados),
                 update_ = mediana(updates);
    std::printf(
        "\n%-12s %-24s %12s %12s %8s %10s  %s\n", motor, "", "median (ms)", "bare (ms)", "ratio", "target", "met");
    // The ratio is for information only: 12 ms against a bare 0.5 ms prints 24.00 and still meets
    // a 50 ms target.
    std::printf("%-12s %-24s %12.3f %12.3f %8.2f %7.0f ms  %s\n", "", "load into the screen", cargaMs, select_,
        cargaMs / select_, ObjetivoCargaMs, cargaMs < ObjetivoCargaMs ? "yes" : "NO");
    std::printf("%-12s %-24s %12.3f %12.3f %8.2f %7.0f ms  %s\n", "", "save", guardado, update_, guardado / update_,
        ObjetivoGuardadoMs, guardado < ObjetivoGuardadoMs ? "yes" : "NO");
    // Qt wants no query or handle left on a connection when it is removed; otherwise it warns that
    // the connection is still in use. So the queries go first, then the handle, then the name.
    select = QSqlQuery();
    update = QSqlQuery();
    desnuda.close();
    desnuda = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("desnuda"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which reads the variable when it is built. The offscreen
    // platform needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ruta
        = qEnvironmentVariable("VELTA_BENCH_CORRECCION_DB", QStringLiteral("/tmp/velta-bench-correccion.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 300;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        // Comes first because both parts need the file: SQLite is measured on it, and the
        // PostgreSQL load is given the same path.
        GeneradorAsuntos::asegura(ruta, cantidad);
        mide("SQLite", ConfiguracionBD::sqlite(ruta), cantidad, veces);
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        else
            mide("PostgreSQL",
                GeneradorAsuntos::cargadaEnPostgres(urlPg, QStringLiteral("velta_bench_correccion"), ruta, cantidad),
                cantidad, veces);
    } catch (const std::exception &e) {
        // An error in the SQLite part also lands here, so PostgreSQL is then not measured.
        std::fprintf(stderr, "velta-bench-correccion: %s\n", e.what());
        return 1;
    }
    return 0;
}
