#pragma once

#include "db/ConfiguracionBD.h"
#include "db/procedures/Captura.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Conexion;
struct pg_conn;

// Fills a SQLite database with the schema, the demo catalogs and organisation (grown to 20 areas) and
// `cantidad` generated matters spread evenly over the 20 areas and the 16 years up to today, captured in
// time order, with texts, statuses, routing, internal-area delegation and reminders like those of a real office.
namespace GeneradorAsuntos {

inline constexpr int Areas = 20;
inline constexpr int Anios = 16;

struct Resultado {
    qint64 asuntos = 0;
    double segundos = 0;
};

// Loads the demo catalogs and organisation (without its matters), the years and the 14 more areas into a
// database with the schema and nothing else. Throws ErrorBD.
void preparaOrganizacion(Conexion &c);

// Replaces the file. Throws ErrorBD or std::runtime_error on failure.
Resultado genera(const QString &ruta, qint64 cantidad);

// The keys the generator used, to pick existing matters from.
QStringList claves(); // area keys "001".."020"
int primerAnio(const QDate &hoy); // the first of the 16 years
qint64 folios(qint64 cantidad, int indiceArea, int indiceAnio); // matters of one area and year

// The matters the SQLite file holds; -1 when it is missing or no database of the program.
qint64 asuntosEn(const QString &ruta);
// The server of a postgresql://user@host:port address, with the database to use.
ConfiguracionBD servidorPostgres(const QString &url, const QString &base);
// Creates the database `base` afresh on that server with the schema and the organisation, and loads the
// matters of the SQLite file with their internal-area delegation. Throws ErrorBD or std::runtime_error.
void cargaEnPostgres(const QString &url, const QString &base, const QString &rutaSqlite);

// The database `base` on that server with the matters of the SQLite file, loaded by cargaEnPostgres unless it
// already holds `cantidad` matters.
ConfiguracionBD cargadaEnPostgres(const QString &url, const QString &base, const QString &rutaSqlite, qint64 cantidad);

// The database velta_bench_captura on that server with the same matters as the SQLite file, loaded by cargaEnPostgres
// unless it already holds them (the matters a store benchmark left are deleted first).
ConfiguracionBD aseguraEnPostgres(const QString &url, const QString &rutaSqlite, qint64 cantidad);

// Generates the file unless it already holds exactly `cantidad` matters (the matters a store benchmark left are
// deleted first), saying so on the standard output, then opens it once as the program does at its start (a file
// never analysed gets its statistics there, as an office's does) and lets the file layer's threads map the files
// opened, as the program does once its login is over. Returns true; throws as genera does.
bool asegura(const QString &ruta, qint64 cantidad);

// The reference of every matter a benchmark stores; such matters are deleted after each run.
inline const QString MarcaDeBanco = QStringLiteral("BENCH-CAPTURA");

// A new matter of the area, today, its keys, dates and texts drawn as the generator draws them (reference
// MarcaDeBanco), the same for the same seed.
DetalleDelAsuntoNuevo asuntoNuevo(quint64 semilla, const QString &area);

// A libpq connection to the database the settings name (the raw baselines); throws std::runtime_error.
pg_conn *conectaLibpq(const ConfiguracionBD &c);

// This thread's CPU time, ms.
double cpuDelHilo();

// The CPU time, ms, that the server process of a PostgreSQL connection has spent so far, when the server runs on
// this machine (0 on SQLite, whose work is the caller's thread's, and for a server elsewhere): with the caller's
// thread's, the CPU a statement costs, which the machine's load changes little.
class CpuDelServidor {
public:
    explicit CpuDelServidor(Conexion &c);
    double ms() const;

private:
    QString m_ruta; // the server process's scheduler statistics; empty when there is none to read
};

} // namespace GeneradorAsuntos
