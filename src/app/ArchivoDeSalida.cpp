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

QString RutaSugerida(const QString &nombreArchivo)
{
    // The program's own folder is not the user's to write in; the documents folder is.
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty())
        carpeta = QDir::homePath();
    return QDir(carpeta).filePath(nombreArchivo.trimmed());
}
