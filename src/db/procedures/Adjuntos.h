#pragma once

#include "db/ClaveAsunto.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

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

// An attached file found: where it lies (for messages and the desktop's application) and, when a file bears that
// name, that file open for reading; no file when nothing bears it.
struct AdjuntoLocalizado {
    QString ruta;
    std::shared_ptr<QFile> archivo;
};

// Where an attached file is to be read, given the stored name a row of the matter gives it, and the file open: the
// path RutaDeAdjunto says, after giving it its name when only the copy an interrupted attach marked with that name is
// there (a workstation killed between the attach's commit and the copy's renaming) and the row still names it. When
// the attach that marked the copy is alive and does not name it within two seconds, the marked copy's own path (it is
// whole). The plain path, with no file, when neither is there. The file is read from the descriptor opened here,
// never again by its path, and opened without waiting: whatever another clerk puts in its place cannot keep the
// program waiting. Throws ErrorBD when the row cannot be checked, and (NumeroError::Archivo, naming it and what to
// remove) when the file or a folder on its way is a symbolic link (a file is read only from inside the attachments
// folder), or the file is not a regular file (a named pipe, a device, a socket or a folder).
AdjuntoLocalizado LocalizaAdjunto(
    Conexion &conexion, const QString &carpetaAdjuntos, const ClaveAsunto &clave, const QString &RutaArchivo);

// TKMIAdjuntarArchivos: records one file attached to the matter: the name the user knows it by, the name it is
// stored under in the matter's folder, the user and the server's time. Throws ErrorBD; a matter that already
// has a file of that name throws NumeroError::ArchivoYaAdjuntado with the name as the error's text, writing
// nothing.
void TKMIAdjuntarArchivos(Conexion &conexion, const ClaveAsunto &clave, const QString &NombreArchivo,
    const QString &RutaArchivo, const QString &CveUsuario);

// Attaches files of a folder to the matter: each is copied into the matter's folder under the attachments
// folder and recorded with TKMIAdjuntarArchivos, all or nothing. A file already on disk or named by a row is never
// replaced: a taken name gets the first free variant ("foto (2).jpg"), and the row keeps the original name. Each
// file is first copied under a temporary name; then one transaction locks the matter's row (attaches of one matter
// choose their names one at a time), chooses the names and writes the rows, and only once it has committed do the
// copies take their names. Every folder made under the attachments folder takes that folder's group and mode, and
// every file stored its group and the rights to read and write of each class that may read it, whatever the umask,
// so that every clerk of the group can add to and open what another stored. Nothing under the attachments folder
// is reached through a symbolic link: a year's, area's or matter's folder that is a link or not a folder is
// refused (NumeroError::Archivo naming it and what to run), and so is a folder the user may not make or write in;
// whatever bears the name of the notes' folder and is not a folder is set aside
// (".adjuntos-en-curso.apartado-" and eight hex digits) and a new one made. Control characters and the marks that turn
// the direction of text are dropped from the name stored and listed (a name of nothing else is refused). Any failure
// rolls the rows back and removes the copies of this call (NumeroError::ArchivoYaAdjuntado naming the file,
// NumeroError::Archivo for a file that could not be read or placed, or the database's error). A commit that went
// unanswered is resolved before this returns: once that transaction can no longer commit, files whose rows were stored
// take their names (and this returns), others are removed (NumeroError::ConexionPerdida); when the server cannot be
// asked the outcome stays unknown (NumeroError::ResultadoIncierto) and the copies stay for the next attach. A matter
// that is not on file is refused (NumeroError::SinResultado) before its folder is made. Every attach first resolves
// what interrupted attaches left
// (".adjunto-" and eight hex digits, then the name chosen, which no live attach holds locked) in the matter's
// folder and, through the notes each copy leaves at the root (".adjuntos-en-curso") until it is resolved, in any
// other: a copy whose row was committed takes the name the row gives it; any other is removed once it is a day old
// (long past any attach), or, in the matter's own folder with its row locked, at once when it was marked with a
// name no row gives. A file that a row names is never removed.
void AdjuntaArchivos(Conexion &conexion, const QString &carpetaAdjuntos, const ClaveAsunto &clave,
    const QString &carpetaOrigen, const QStringList &nombres, const QString &CveUsuario);
