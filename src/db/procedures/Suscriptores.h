#pragma once

#include <QList>
#include <QString>
#include <optional>

class Conexion;

// An entry of a subscriber list: the name shown and the key behind it.
struct SuscriptorEnLista {
    QString Nombre;
    QString Clave;
};

// What the capture screens copy from a chosen subscriber.
struct DatosDeSuscriptor {
    QString DescripcionCargo;
    QString NombreDep;
    QString CveGenero;
    QString CveMunicipio;
    QString CveLocalidad;
};

// The area's frequent officials (Clave = CveFuncionario), by name.
QList<SuscriptorEnLista> TKMSObtenerSuscriptoresFrecDelArea(Conexion &conexion, const QString &cveArea);
// Active officials who are not yet frequent subscribers of the area, by name.
QList<SuscriptorEnLista> TKMSObtenerSuscriptoresNOFrecDelArea(Conexion &conexion, const QString &cveArea);
// The same candidates whose name contains the fragment, without regard to letter case or accents.
QList<SuscriptorEnLista> TKMSObtenerSuscriptoresXNombre(
    Conexion &conexion, const QString &fragmento, const QString &cveArea);
// The area's external frequent subscribers (Clave = CveSuscriptorF), by name.
QList<SuscriptorEnLista> suscriptoresExternosDelArea(Conexion &conexion, const QString &cveArea);

// Post, body, gender and place of an official; nothing when the official does not exist.
std::optional<DatosDeSuscriptor> TKMSObtenerDatosDeUnSuscriptor(Conexion &conexion, const QString &cveFuncionario);
// The same for an external frequent subscriber of the area.
std::optional<DatosDeSuscriptor> TKMSObtenerDatosDeUnSuscriptorExterno(
    Conexion &conexion, const QString &cveSuscriptorF, const QString &cveArea);

// Makes the official a frequent subscriber of the area (nothing happens when it already is one).
void TKMIGuardarSuscriptoresFrecuentes(Conexion &conexion, const QString &cveArea, const QString &cveFuncionario);
// Removes the official from the area's frequent subscribers.
void TKMDEliminarSuscriptoresFrecDelArea(Conexion &conexion, const QString &cveArea, const QString &cveFuncionario);
// Adds and then removes, all in one transaction: on failure nothing changes. Throws ErrorBD.
void guardaSuscriptoresFrecuentes(
    Conexion &conexion, const QString &cveArea, const QStringList &agregar, const QStringList &quitar);
