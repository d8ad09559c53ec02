// Times the routing save (turnaAsunto: the server stamp, the agreement written only while the matter still waits,
// the copies and the responsible internal areas, one transaction) on a table that already holds a million
// matters, on SQLite and on PostgreSQL: a matter to be attended with one internal area and one copy, and a matter
// for information only (its conclusion too) with one internal area; each against the same UPDATEs and INSERTs run
// bare in one transaction. It first captures the matters it routes (as the capture benchmark stores them) and
// removes them, with their copies and internal areas, after each case. The routing and its baseline alternate
// matter by matter; every case runs three times and prints the median of the runs and their spread.
//   VELTA_BENCH_CAPTURA_DB  the SQLite file (default /tmp/velta-bench-captura.sqlite); generated when it holds
//                           another number of matters than VELTA_BENCH_N
//   VELTA_BENCH_N           matters already stored (default 1000000)
//   VELTA_BENCH_PG          postgresql://user@host:port of a server to use (its benchmark database is created
//                           and loaded with the same matters); the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES       routings per side and run (default 300)

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Turnos.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlRecord>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

const QString &Marca = GeneradorAsuntos::MarcaDeBanco;
constexpr int Corridas = 3;
constexpr double Objetivo = 10.0; // ms, median of one routing save

// The routing's receiver, internal area and copy: rows of the demo organisation the generator loads.
const QString Area = QStringLiteral("001");
const QString Funcionario = QStringLiteral("003");
const QString AreaInterna = QStringLiteral("001");
const QString Copia = QStringLiteral("006");

using Reloj = std::chrono::steady_clock;

double mediana(std::vector<double> t)
{
    if (t.empty())
        return 0;
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

struct Figura {
    double mediana = 0, minimo = 0, maximo = 0;
};

Figura figura(const std::vector<double> &corridas)
{
    return {mediana(corridas), *std::min_element(corridas.begin(), corridas.end()),
        *std::max_element(corridas.begin(), corridas.end())};
}

// The copies and internal areas of the benchmark's matters go first: they refer to the matters.
void borraLoDelBanco(Conexion &c)
{
    enTransaccion(c, [&] {
        for (const char *tabla : {"CopiaFuncionario", "Turno_AreaInterna"})
            c.ejecuta(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM DetalleDelAsunto a WHERE"
                                     " a.Folio = %1.Folio AND a.Anio = %1.Anio AND a.CveAreaEnt = %1.CveAreaEnt"
                                     " AND a.ReferenciaAsunto = ?)")
                          .arg(QLatin1String(tabla)),
                {Marca});
        c.ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE ReferenciaAsunto = ?"), {Marca});
    });
}

std::vector<ClaveAsunto> captura(Conexion &c, int cuantos, quint64 &semilla)
{
    std::vector<ClaveAsunto> claves;
    for (int i = 0; i < cuantos; ++i) {
        const DetalleDelAsuntoNuevo d = GeneradorAsuntos::asuntoNuevo(semilla++, Area);
        claves.push_back({TKMIDetalleDelAsunto(c, d), d.Anio, d.CveAreaEnt});
    }
    return claves;
}

// The receiving official's post, area and body.
QSqlRecord receptor(Conexion &c)
{
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT CveCargo, CveArea, CveDependencia FROM Funcionarios WHERE CveFuncionario = ?"),
        {Funcionario});
    if (!r)
        throw std::runtime_error("the benchmark's receiving official is missing");
    return *r;
}

TurnoDelAsunto turno(const QSqlRecord &receptor, const ClaveAsunto &clave, const QString &instruccion)
{
    TurnoDelAsunto t;
    ParametrosTKMUDatosAcuerdo &a = t.Acuerdo;
    a.Clave = clave;
    a.FechaVencimiento = Fechas::inicioDelDia(QDate::currentDate().addDays(10));
    a.CveFuncionario = Funcionario;
    a.CveCargo = receptor.value(0).toString();
    a.CveArea = receptor.value(1).toString();
    a.CveDependencia = receptor.value(2).toString();
    a.CveInstruccionAsunto = instruccion;
    a.CvePrioridadAsunto = QStringLiteral("1");
    a.Indicacion = QStringLiteral("Se solicita de la manera más atenta su colaboración para darle seguimiento.");
    a.CveUsuario = QStringLiteral("admin");
    a.FechaRecordatorio = Fechas::inicioDelDia(QDate::currentDate().addDays(7));
    t.AreasInternas = {AreaInterna};
    if (instruccion != Valores::InstruccionParaConocimiento)
        t.Copias = {Copia};
    t.CveAreaUsuario = Area;
    return t;
}

// The same statements the routing writes, bare: no status check, no stamp read, no check of the rows changed.
void turnoDirecto(Conexion &c, const TurnoDelAsunto &t)
{
    const ParametrosTKMUDatosAcuerdo &a = t.Acuerdo;
    const QDateTime ahora = Fechas::alSegundo(QDateTime::currentDateTime());
    const TransicionEstatus &turnado = Transiciones::Turnado;
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET FechaVencimiento = ?, CveFuncionario = ?, CveCargo = ?,"
                                 " CveArea = ?, CveDependencia = ?, CveInstruccionAsunto = ?, CvePrioridadAsunto = ?,"
                                 " Indicacion = ?, FechaDeAcuerdo = ?, TurnadoAlSec = ?, CveEstatusAsunto = ?,"
                                 " CveEstatusSegui = ?, MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?,"
                                 " FechaOperacion = ?, AsuntoAceptado = ?, FechaRecordatorio = ?, CveAreaInt = ?"
                                 " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            {a.FechaVencimiento, a.CveFuncionario, a.CveCargo, a.CveArea, a.CveDependencia, a.CveInstruccionAsunto,
                a.CvePrioridadAsunto, a.Indicacion, ahora, QString(), turnado.estatusAsunto, turnado.estatusSegui,
                turnado.mensajeSegui, a.CveUsuario, turnado.tipoOperacion, ahora, turnado.asuntoAceptado,
                a.FechaRecordatorio, a.CveAreaInt, a.Clave.Folio, a.Clave.Anio, a.Clave.CveAreaEnt});
        if (a.CveInstruccionAsunto == Valores::InstruccionParaConocimiento) {
            const TransicionEstatus &p = Transiciones::ParaConocimiento;
            c.ejecuta(
                QStringLiteral("UPDATE DetalleDelAsunto SET CveInstruccionAsunto = ?, ComenAceptaRechazaTurno = ?,"
                               " FechaAceptaRechazaTurno = ?, ResumenRespuesta = ?, ReferDoctoRespuesta = ?,"
                               " FechaRespuesta = ?, ComenActEdoAsunto = ?, FechaActEdoAsunto = ?,"
                               " CveEstatusSegui = ?, CveEstatusAsunto = ?, MensajeSegui = ?, TipoOperacion = ?,"
                               " FechaOperacion = ?, CveUsuario = ? WHERE Folio = ? AND Anio = ? AND"
                               " CveAreaEnt = ?"),
                {a.CveInstruccionAsunto, QString(), Fechas::FechaNula(), QStringLiteral("Para conocimiento."),
                    QString(), Fechas::FechaNula(), QStringLiteral("Concluído por ser solo para conocimiento."), ahora,
                    p.estatusSegui, p.estatusAsunto, p.mensajeSegui, p.tipoOperacion, ahora, a.CveUsuario,
                    a.Clave.Folio, a.Clave.Anio, a.Clave.CveAreaEnt});
        }
        for (const QString &copia : t.Copias)
            c.ejecuta(QStringLiteral("INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt)"
                                     " VALUES (?, ?, ?, ?)"),
                {copia, a.Clave.Folio, a.Clave.Anio, a.Clave.CveAreaEnt});
        for (const QString &interna : t.AreasInternas)
            c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                     " VALUES (?, ?, ?, ?, ?)"),
                {a.Clave.Folio, a.Clave.Anio, a.Clave.CveAreaEnt, t.CveAreaUsuario, interna});
    });
}

struct Resultado {
    QString caso;
    qint64 previos = 0;
    Figura turno, directo, razon;
};

Resultado mide(Conexion &c, const QString &caso, const QString &instruccion, int veces)
{
    borraLoDelBanco(c);
    Resultado r{caso, c.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong(), {}, {}, {}};
    std::printf("%s: %lld matters stored before the run\n", qPrintable(caso), r.previos);
    std::fflush(stdout);
    quint64 semilla = 1;
    const QSqlRecord quien = receptor(c);
    std::vector<double> turnos, directos, razones;
    for (int corrida = 0; corrida < Corridas; ++corrida) {
        // Captured first, so that only the routing is timed; a warm-up pair per side.
        const std::vector<ClaveAsunto> claves = captura(c, 2 * veces + 4, semilla);
        turnaAsunto(c, turno(quien, claves[0], instruccion));
        turnaAsunto(c, turno(quien, claves[1], instruccion));
        turnoDirecto(c, turno(quien, claves[2], instruccion));
        turnoDirecto(c, turno(quien, claves[3], instruccion));
        std::vector<double> tt, td;
        for (int i = 0; i < veces; ++i) {
            const auto cronometra = [&](const std::function<void()> &f, std::vector<double> &t) {
                const auto inicio = Reloj::now();
                f();
                t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
            };
            const TurnoDelAsunto conProcedimiento = turno(quien, claves[size_t(4 + 2 * i)], instruccion);
            const TurnoDelAsunto directo = turno(quien, claves[size_t(5 + 2 * i)], instruccion);
            const auto a = [&] { turnaAsunto(c, conProcedimiento); };
            const auto b = [&] { turnoDirecto(c, directo); };
            if (i % 2) {
                cronometra(a, tt);
                cronometra(b, td);
            } else {
                cronometra(b, td);
                cronometra(a, tt);
            }
        }
        turnos.push_back(mediana(tt));
        directos.push_back(mediana(td));
        razones.push_back(turnos.back() / directos.back());
        borraLoDelBanco(c);
    }
    r.turno = figura(turnos);
    r.directo = figura(directos);
    r.razon = figura(razones);
    return r;
}

void imprime(const std::vector<Resultado> &resultados)
{
    std::printf("\n%-40s %10s %26s %26s %20s  %s\n", "routing save", "matters", "routing med (runs' range)",
        "bare statements (range)", "ratio (range)", "target");
    for (const Resultado &r : resultados)
        std::printf("%-40s %10lld %8.3f ms (%.3f-%.3f) %8.3f ms (%.3f-%.3f) %6.2f (%.2f-%.2f)  < %.0f ms: %s\n",
            qPrintable(r.caso), r.previos, r.turno.mediana, r.turno.minimo, r.turno.maximo, r.directo.mediana,
            r.directo.minimo, r.directo.maximo, r.razon.mediana, r.razon.minimo, r.razon.maximo, Objetivo,
            r.turno.mediana < Objetivo ? "yes" : "NO");
}

void midePorMotor(Conexion &c, const QString &motor, int veces, std::vector<Resultado> &resultados)
{
    resultados.push_back(
        mide(c, motor + QStringLiteral(", \"C\", 1 internal area, 1 copy"), QStringLiteral("C"), veces));
    resultados.push_back(mide(c, motor + QStringLiteral(", \"D\", 1 internal area"), QStringLiteral("D"), veces));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString rutaSqlite
        = qEnvironmentVariable("VELTA_BENCH_CAPTURA_DB", QStringLiteral("/tmp/velta-bench-captura.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 300;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        std::vector<Resultado> resultados;
        {
            // What a run cut short left goes first: the generator would take the file for broken and make it again.
            if (QFile::exists(rutaSqlite)) {
                try {
                    auto c = Conexion::abre(ConfiguracionBD::sqlite(rutaSqlite));
                    borraLoDelBanco(*c);
                } catch (const ErrorBD &) {
                    // Not a database of the program: the generator makes it again.
                }
            }
        }
        GeneradorAsuntos::asegura(rutaSqlite, cantidad);
        {
            auto c = Conexion::abre(ConfiguracionBD::sqlite(rutaSqlite));
            midePorMotor(*c, QStringLiteral("SQLite"), veces, resultados);
        }
        if (urlPg.isEmpty()) {
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        } else {
            try {
                auto anterior
                    = Conexion::abre(GeneradorAsuntos::servidorPostgres(urlPg, QStringLiteral("velta_bench_captura")));
                borraLoDelBanco(*anterior);
            } catch (const ErrorBD &) {
                // No benchmark database yet: it is created next.
            }
            const ConfiguracionBD config = GeneradorAsuntos::aseguraEnPostgres(urlPg, rutaSqlite, cantidad);
            auto c = Conexion::abre(config);
            midePorMotor(*c, QStringLiteral("PostgreSQL"), veces, resultados);
        }
        imprime(resultados);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-turnos: %s\n", e.what());
        return 1;
    }
    return 0;
}
