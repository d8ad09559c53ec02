#include "db/procedures/Adjuntos.h"

#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

void TKMIAdjuntarArchivos(Conexion &c, const ClaveAsunto &clave, const QString &NombreArchivo,
    const QString &RutaArchivo, const QString &CveUsuario)
{
    const QString operacion = QStringLiteral("TKMIAdjuntarArchivos");
    enTransaccion(c, [&] {
        // A name already attached leaves its row alone and is reported as such; concurrent attaches of the same
        // name meet here too.
        const int filas = c.ejecuta(
            QStringLiteral("INSERT INTO ArchivosAdjuntos (Folio, Anio, CveAreaEnt, NombreArchivo, RutaArchivo,"
                           " CveUsuario, FechaAdjunto) VALUES (?, ?, ?, ?, ?, ?, %1)"
                           " ON CONFLICT (Folio, Anio, CveAreaEnt, NombreArchivo) DO NOTHING")
                .arg(c.dialecto().ahoraEnSentencia()),
            {clave.Folio, clave.Anio, clave.CveAreaEnt, NombreArchivo, RutaArchivo, CveUsuario}, operacion);
        if (filas == 0)
            throw ErrorBD(QString::number(NumeroError::ArchivoYaAdjuntado), NombreArchivo, operacion);
    });
}

namespace {

ErrorBD errorDeArchivo(const QString &texto)
{
    return ErrorBD(QString::number(NumeroError::Archivo), texto, QStringLiteral("adjuntar los archivos"));
}

// "foto.jpg", then "foto (2).jpg", "foto (3).jpg", ...
QString variante(const QString &nombre, int n)
{
    if (n == 1)
        return nombre;
    const QFileInfo info(nombre);
    const QString sufijo = info.suffix();
    const QString base = sufijo.isEmpty() ? nombre : nombre.left(nombre.size() - sufijo.size() - 1);
    return QStringLiteral("%1 (%2)").arg(base).arg(n) + (sufijo.isEmpty() ? QString() : QLatin1Char('.') + sufijo);
}

// Copies the file to a new temporary file of the folder and returns its path.
QString copiaTemporal(const QString &origen, const QDir &carpeta)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        throw errorDeArchivo(QStringLiteral("No se puede leer el archivo %1: %2").arg(origen, entrada.errorString()));
    // Created as any new file, under the umask (QTemporaryFile would leave it to its owner alone, and other
    // workstations sharing the folder could not open it); a name taken meanwhile is skipped.
    QFile salida;
    for (int intento = 0; !salida.isOpen(); ++intento) {
        salida.setFileName(carpeta.filePath(
            QStringLiteral(".adjunto-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            && (intento == 100 || !QFileInfo::exists(salida.fileName())))
            throw errorDeArchivo(
                QStringLiteral("No se puede escribir en la carpeta %1: %2").arg(carpeta.path(), salida.errorString()));
    }
    const QString ruta = salida.fileName();
    bool bien = true;
    while (bien && !entrada.atEnd()) {
        const QByteArray bloque = entrada.read(1 << 20);
        bien = !(bloque.isEmpty() && entrada.error() != QFileDevice::NoError) && salida.write(bloque) == bloque.size();
    }
    bien = bien && entrada.error() == QFileDevice::NoError && salida.flush();
    QString falla = entrada.error() != QFileDevice::NoError ? entrada.errorString() : salida.errorString();
    // A shared folder may refuse the bytes only when the file is closed.
    salida.close();
    if (bien && salida.error() != QFileDevice::NoError) {
        bien = false;
        falla = salida.errorString();
    }
    if (!bien) {
        QFile::remove(ruta);
        throw errorDeArchivo(QStringLiteral("No se puede copiar el archivo %1: %2").arg(origen, falla));
    }
    return ruta;
}

// The name a file is stored and listed under: without control characters, and without the marks that turn
// the direction of text, which nobody types in a file name and which make "fotogpj.exe" look like "fotoexe.jpg".
QString nombreParaGuardar(const QString &nombre)
{
    QString limpio;
    limpio.reserve(nombre.size());
    for (const QChar c : nombre) {
        const char16_t u = c.unicode();
        const bool direccion
            = u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (!direccion && c.category() != QChar::Other_Control)
            limpio.append(c);
    }
    if (limpio.trimmed().isEmpty())
        throw errorDeArchivo(QStringLiteral("El nombre del archivo %1 no se puede guardar.").arg(nombre));
    return limpio;
}

// Gives the temporary copy the first free variant of the name; never replaces a file. Returns the name given.
QString colocaCopia(const QString &temporal, const QDir &carpeta, const QString &nombre)
{
    for (int n = 1; n < 10000; ++n) {
        const QString candidato = variante(nombre, n);
        const QString destino = carpeta.filePath(candidato);
        if (QFileInfo::exists(destino))
            continue;
        // Refuses to replace a file that appeared meanwhile: the next variant is tried then.
        if (QFile::rename(temporal, destino))
            return candidato;
        if (!QFileInfo::exists(destino))
            break;
    }
    throw errorDeArchivo(
        QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(nombre, carpeta.path()));
}

} // namespace

void AdjuntaArchivos(Conexion &c, const QString &carpetaAdjuntos, const ClaveAsunto &clave,
    const QString &carpetaOrigen, const QStringList &nombres, const QString &CveUsuario)
{
    if (clave.Folio.isEmpty() || clave.Anio.isEmpty() || clave.CveAreaEnt.isEmpty())
        throw ErrorBD(QString::number(NumeroError::DatoInvalido), QStringLiteral("No se indicó el asunto."),
            QStringLiteral("adjuntar los archivos"));
    if (carpetaAdjuntos.isEmpty())
        throw errorDeArchivo(QStringLiteral("No está configurada la carpeta de archivos adjuntos."));
    const QDir destino(QFileInfo(RutaDeAdjunto(carpetaAdjuntos, clave, QStringLiteral("x"))).path());
    if (!QDir().mkpath(destino.path()))
        throw errorDeArchivo(QStringLiteral("No se puede crear la carpeta %1").arg(destino.path()));

    // Everything this call put on disk, removed again unless the rows are committed.
    QStringList creados;
    bool conserva = false;
    try {
        QStringList temporales;
        for (const QString &nombre : nombres) {
            temporales.append(copiaTemporal(QDir(carpetaOrigen).filePath(QFileInfo(nombre).fileName()), destino));
            creados.append(temporales.last());
        }
        Transaccion t(c);
        for (qsizetype i = 0; i < nombres.size(); ++i) {
            const QString nombre = nombreParaGuardar(QFileInfo(nombres.at(i)).fileName());
            const QString guardado = colocaCopia(temporales.at(i), destino, nombre);
            creados.replace(i, destino.filePath(guardado));
            TKMIAdjuntarArchivos(c, clave, nombre, guardado, CveUsuario);
        }
        try {
            t.confirma();
        } catch (const ErrorBD &e) {
            // A commit that went unanswered may have stored the rows: their files stay.
            conserva = e.numero() == QString::number(NumeroError::ResultadoIncierto);
            throw;
        }
    } catch (const ErrorBD &) {
        if (!conserva) {
            for (const QString &ruta : std::as_const(creados))
                QFile::remove(ruta);
        }
        throw;
    }
}
