#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class Conexion;
struct ConfiguracionBD;

// Fills a SQLite database with the schema, the demo catalogs and organisation (grown to 20 areas) and
// `cantidad` generated matters spread evenly over the 20 areas and the 16 years up to today, captured in
// time order, with texts, statuses, routing and reminders like those of a real office.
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
// The database `base` on the PostgreSQL server of the URL postgresql://user[:password]@host:port.
ConfiguracionBD servidorPostgres(const QString &url, const QString &base);
// Loads the schema, the organisation and every matter of the SQLite file into the empty PostgreSQL database
// (through psql's COPY) and returns the number of matters. Throws ErrorBD or std::runtime_error.
qint64 copiaAPostgres(const ConfiguracionBD &config, const QString &rutaSqlite);
// The database `nombre` on that server holding the matters of the SQLite file: kept when it holds `cantidad`
// matters after `limpia` ran on it, otherwise made again and loaded.
ConfiguracionBD preparaPostgres(const QString &url, const QString &nombre, const QString &rutaSqlite, qint64 cantidad,
    const std::function<void(Conexion &)> &limpia = {});

} // namespace GeneradorAsuntos
