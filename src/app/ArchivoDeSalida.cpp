#include "app/ArchivoDeSalida.h"

#include "app/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool ConfirmaReemplazo(Prompts &prompts, const QString &ruta)
{
    if (!QFileInfo::exists(ruta))
        return true;
    const auto respuesta = prompts.pregunta(QStringLiteral("Ya existe el archivo: ") + QDir::toNativeSeparators(ruta)
            + QStringLiteral("\r\r¿Desea Sobreescribirlo?"),
        Mensajes::TituloSistema, Prompts::Icono::Pregunta, Prompts::Botones::SiNo, Prompts::Respuesta::No);
    return respuesta == Prompts::Respuesta::Si;
}

void AvisaArchivoCreado(Prompts &prompts, const QString &ruta)
{
    MensajeInformativo(prompts,
        QStringLiteral("El Archivo se creó en: \r\n\r\n")
            + QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath()));
}

QString RutaSugerida(const QString &carpetaReportes, const QString &titulo, const QString &extension)
{
    // The program's own folder is not the user's to write in; the reports folder or the documents folder is. A
    // dialog opened in a folder that is not there would fall back to the working folder: each is made when missing.
    QString carpeta = QDir::homePath();
    for (const QString &opcion : {carpetaReportes, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!opcion.isEmpty() && QDir().mkpath(opcion)) {
            carpeta = opcion;
            break;
        }
    // A title is no path: a "/" in it would name a folder.
    QString nombre = titulo.trimmed();
    nombre.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(carpeta).filePath(nombre + QLatin1Char('.') + extension);
}
