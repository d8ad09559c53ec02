#pragma once

#include "db/ClaveAsunto.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// TKMIAdjuntarArchivos: records one file attached to the matter: the name the user knows it by, the name it is
// stored under in the matter's folder, the user and the server's time. Throws ErrorBD; a matter that already
// has a file of that name throws NumeroError::ArchivoYaAdjuntado with the name as the error's text, writing
// nothing.
void TKMIAdjuntarArchivos(Conexion &conexion, const ClaveAsunto &clave, const QString &NombreArchivo,
    const QString &RutaArchivo, const QString &CveUsuario);

// Attaches files of a folder to the matter: each is copied into the matter's folder under the attachments
// folder and recorded with TKMIAdjuntarArchivos, all or nothing. A file already on disk is never replaced: a
// taken name gets the first free variant ("foto (2).jpg"), and the row keeps the original name. Each file is
// first copied under a temporary name; then one transaction writes the rows and gives the copies their names,
// and commits, so that no row ever points at a missing file. Copies are created as any new file under the
// umask, so that the workstations sharing the folder can open them. Control characters and the marks that turn
// the direction of text are dropped from the name stored and listed (a name of nothing else is refused). Any failure
// rolls the rows back and removes the copies of this call (NumeroError::ArchivoYaAdjuntado naming the file,
// NumeroError::Archivo for a file that could not be read or placed, or the database's error). A matter that is not
// on file is refused (NumeroError::SinResultado) before its folder is made. The temporaries that attaches killed
// midway left in the matter's folder (".adjunto-" and eight hex digits, which no live attach holds locked) are
// removed first; a file that a row names is never removed.
void AdjuntaArchivos(Conexion &conexion, const QString &carpetaAdjuntos, const ClaveAsunto &clave,
    const QString &carpetaOrigen, const QStringList &nombres, const QString &CveUsuario);
