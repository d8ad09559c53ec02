// Times the delete of a catalog key on the database of velta-bench-captura (a million matters): the delete that
// the guards refuse (the key is in use) and the delete of a key nothing uses (the guards asked before the
// question, then the guards again, the row locked and deleted in one transaction, the foreign keys checked by
// the database), for each catalog, on SQLite and on PostgreSQL.
//   VELTA_BENCH_CAPTURA_DB  the SQLite file velta-bench-captura made (default /tmp/velta-bench-captura.sqlite)
//   VELTA_BENCH_PG          postgresql://user@host:port of the server velta-bench-captura loaded (its database
//                           velta_bench_captura, or VELTA_BENCH_PG_DB); the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES       deletes per measurement (default 21)
// Run velta-bench-captura first: it makes both databases; this one brings them to the program's schema.

#include "db/procedures/Catalogos.h"
#include "catalogs/FrmCatDependencias.h"
#include "catalogs/FrmCatEstadosRepublica.h"
#include "catalogs/FrmCatEstatusAsunto.h"
#include "catalogs/FrmCatGenero.h"
#include "catalogs/FrmCatInstruccionAsunto.h"
#include "catalogs/FrmCatOrigenDocto.h"
#include "catalogs/FrmCatPrioridadAsunto.h"
#include "catalogs/FrmCatTipoDocto.h"
#include "catalogs/frmCatAnio.h"
#include "catalogs/frmCatCargos.h"
#include "db/Conexion.h"
#include "db/Esquema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

double mediana(int veces, const std::function<void()> &antes, const std::function<void()> &accion)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        antes();
        const auto inicio = Reloj::now();
        accion();
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

struct Catalogo {
    DescripcionCatalogo d;
    QString libre; // a key no row has
};

std::vector<Catalogo> catalogos()
{
    return {{frmCatCargos::descripcion(), "998"}, {FrmCatDependencias::descripcion(), "998"},
        {FrmCatEstatusAsunto::descripcion(), "BENCH"}, {FrmCatInstruccionAsunto::descripcion(), "Z"},
        {FrmCatPrioridadAsunto::descripcion(), "9"}, {FrmCatGenero::descripcion(), "Z"},
        {FrmCatOrigenDocto::descripcion(), "98"}, {FrmCatTipoDocto::descripcion(), "98"},
        {frmCatAnio::descripcion(), "1999"}, {FrmCatEstadosRepublica::descripcion(), "ZZ"}};
}

TablaCatalogo tablaDe(const DescripcionCatalogo &d)
{
    TablaCatalogo t{d.tabla, d.columnasClave, {}};
    for (const CampoCatalogo &c : d.campos)
        t.columnas << c.columna;
    return t;
}

// The key in use that the guards find last: the one the fewest matters (or officials) cite.
QString claveEnUso(Conexion &c, const DescripcionCatalogo &d)
{
    QString mejor;
    qint64 menos = -1;
    QSqlQuery q = c.consulta(QStringLiteral("SELECT %1 FROM %2").arg(d.columnasClave.last(), d.tabla));
    QStringList claves;
    while (q.next())
        claves << q.value(0).toString();
    const QString sql = d.guardias.first().sql;
    const QString conteo
        = QString(sql).replace(QStringLiteral("SELECT 1 FROM"), QStringLiteral("SELECT COUNT(*) FROM"));
    for (const QString &k : claves) {
        const qint64 n = c.valor(conteo, {k}).toLongLong();
        if (n > 0 && (menos < 0 || n < menos)) {
            menos = n;
            mejor = k;
        }
    }
    return mejor;
}

void mide(Conexion &c, const QString &motor, int veces)
{
    std::printf("\n%-11s %-26s %8s %14s %10s %16s %10s\n", motor.toUtf8().constData(), "catalog", "key", "refused med",
        "< 20 ms", "unused delete", "< 500 ms");
    for (const Catalogo &k : catalogos()) {
        const TablaCatalogo tabla = tablaDe(k.d);
        const QString enUso = claveEnUso(c, k.d);
        double rechazo = -1;
        if (!enUso.isEmpty())
            rechazo = mediana(
                veces, [] {},
                [&] {
                    if (!RevisaGuardias(c, k.d.guardias, {enUso}))
                        throw std::runtime_error("a key in use was not refused");
                });
        QVariantList valores;
        for (int i = 0; i < tabla.columnas.size(); ++i)
            valores << QStringLiteral("B");
        const double baja = mediana(
            veces, [&] { InsertaEnCatalogo(c, tabla, {k.libre}, valores); },
            [&] {
                // What the screen does: the guards before the question, then the delete.
                if (RevisaGuardias(c, k.d.guardias, {k.libre})
                    || EliminaDeCatalogo(c, tabla, k.d.guardias, {k.libre}).resultado != ResultadoBaja::Eliminado)
                    throw std::runtime_error("an unused key was not deleted");
            });
        std::printf("%-11s %-26s %8s %11.3f ms %10s %13.3f ms %10s\n", "", k.d.pantalla.toUtf8().constData(),
            enUso.toUtf8().constData(), rechazo,
            rechazo < 0        ? "-"
                : rechazo < 20 ? "yes"
                               : "NO",
            baja, baja < 500 ? "yes" : "NO");
    }
}

ConfiguracionBD servidor(const QString &url)
{
    const QUrl u(url);
    ConfiguracionBD c;
    c.motor = Motor::Postgres;
    c.servidor = u.host().isEmpty() ? QStringLiteral("127.0.0.1") : u.host();
    c.puerto = u.port(5432);
    c.usuario = u.userName().isEmpty() ? QStringLiteral("postgres") : u.userName();
    c.contrasenia = u.password();
    c.nombre = qEnvironmentVariable("VELTA_BENCH_PG_DB", QStringLiteral("velta_bench_captura"));
    return c;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString rutaSqlite
        = qEnvironmentVariable("VELTA_BENCH_CAPTURA_DB", QStringLiteral("/tmp/velta-bench-captura.sqlite"));
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 21;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        if (!QFileInfo::exists(rutaSqlite))
            throw std::runtime_error(rutaSqlite.toStdString() + " does not exist: run velta-bench-captura first");
        {
            auto c = Conexion::abre(ConfiguracionBD::sqlite(rutaSqlite));
            Esquema::actualiza(*c);
            std::printf("SQLite: %lld matters\n",
                c->valor(QStringLiteral("SELECT COUNT(*) FROM DetalleDelAsunto")).toLongLong());
            mide(*c, QStringLiteral("SQLite"), veces);
        }
        if (urlPg.isEmpty()) {
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        } else {
            auto c = Conexion::abre(servidor(urlPg));
            Esquema::actualiza(*c);
            std::printf("\nPostgreSQL: %lld matters\n",
                c->valor(QStringLiteral("SELECT COUNT(*) FROM DetalleDelAsunto")).toLongLong());
            mide(*c, QStringLiteral("PostgreSQL"), veces);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-catalogos: %s\n", e.what());
        return 1;
    }
    return 0;
}
