#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class Conexion;

// Rows of one table, each row's values in the order of the columns; the first columnasClave columns are the key.
struct FilasDeTabla {
    QString nombre;
    QStringList columnas;
    QList<QVariantList> filas;
    int columnasClave = 1;
    bool protegidas = true; // whether the catalog screens refuse to delete these rows
};

// "INSERT INTO table (columns) VALUES (?, ...)", one marker per column.
QString insercion(const FilasDeTabla &tabla);

// The rows every screen relies on: the value domains kept in tables (matter statuses, genders), the catalog rows
// the program writes or offers without a list, the instructions and priority routing needs, the roles and the
// menu options of the main window. One list: "velta-admin init", the demo data and the test fixtures insert from
// it (only what is missing), and the catalog screens refuse to delete its keys.
namespace FilasRequeridas {

const std::vector<FilasDeTabla> &tablas();

// The keys of the table's required rows that the catalog screens refuse to delete, a key of several columns
// joined by "/" ("06/07"); empty when the table has none.
QStringList claves(const QString &tabla);

// Inserts the rows of the table whose key is missing; a row already there (an office may have corrected its
// description) is left as it is. Returns the number of rows inserted. Throws ErrorBD.
int insertaFaltantes(Conexion &conexion, const FilasDeTabla &tabla, const QString &operacion);

// Inserts every required row that is missing, in one transaction. Returns the number of rows inserted.
int asegura(Conexion &conexion);

} // namespace FilasRequeridas
