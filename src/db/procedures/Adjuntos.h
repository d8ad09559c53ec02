#pragma once

#include "db/ClaveAsunto.h"

#include <QList>
#include <QString>

class Conexion;

// The files attached to one matter, in the order they were attached: the name the user knows and the name the
// file is stored under in the matter's folder. Throws ErrorBD.
struct ArchivoAdjunto {
    QString NombreArchivo;
    QString RutaArchivo;
};
QList<ArchivoAdjunto> TKMSArchivosAdjuntos(Conexion &conexion, const ClaveAsunto &clave);

// Where a stored attachment lies under the attachments folder: <Anio>/<CveAreaEnt>/<Folio>/<stored name>.
QString RutaDeAdjunto(const QString &carpetaAdjuntos, const ClaveAsunto &clave, const QString &RutaArchivo);
