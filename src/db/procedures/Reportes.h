#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// Database reads of the query and report screens. Each is one statement with its values bound; every failure
// throws ErrorBD.

// True when the area captured a matter of that folio and year, both compared exactly as given.
bool ExisteAsuntoDelArea(Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea);

// What the Secretary's letter shows of one matter of the area.
struct AsuntoParaPlantilla {
    QDateTime FechaEmision;
    QString NombreSuscriptor;
    QString CargoSuscriptor;
    QString TipoDocto; // the description of its document type; empty when the type is missing
    QString ResumenAsunto;
};
std::optional<AsuntoParaPlantilla> LeeAsuntoParaPlantilla(
    Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea);

// The folios ("folio/year") the area captured from the first day to the last one, both whole, by one user
// (or by anyone when the user is empty), by year and folio.
QStringList FoliosCapturados(
    Conexion &conexion, const QString &cveArea, const QString &usuario, const QDate &desde, const QDate &hasta);
