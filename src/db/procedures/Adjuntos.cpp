#include "db/procedures/Adjuntos.h"

#include "db/procedures/Controles.h"

#include <QDir>
#include <QFileInfo>

QList<ArchivoAdjunto> TKMSArchivosAdjuntos(Conexion &conexion, const ClaveAsunto &clave)
{
    QList<ArchivoAdjunto> archivos;
    for (const QStringList &r : LeeColumnas(conexion,
             QStringLiteral("SELECT NombreArchivo, RutaArchivo FROM ArchivosAdjuntos"
                            " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? ORDER BY FechaAdjunto, NombreArchivo"),
             {clave.Folio, clave.Anio, clave.CveAreaEnt}, 2))
        // A row without a stored name keeps the file under the name the user gave it.
        archivos.append({r.at(0), r.at(1).isEmpty() ? r.at(0) : r.at(1)});
    return archivos;
}

// Only the stored name's last part counts: a name read from the table never leads out of the matter's folder.
QString RutaDeAdjunto(const QString &carpetaAdjuntos, const ClaveAsunto &clave, const QString &RutaArchivo)
{
    return QDir(carpetaAdjuntos)
        .filePath(clave.Anio + QLatin1Char('/') + clave.CveAreaEnt + QLatin1Char('/') + clave.Folio + QLatin1Char('/')
            + QFileInfo(RutaArchivo).fileName());
}
