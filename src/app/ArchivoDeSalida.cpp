#include "app/ArchivoDeSalida.h"

#include "app/Prompts.h"
#include "db/Guia.h"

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

namespace {

// Why the user cannot save into the folder (made when missing); empty when they can.
QString porQueNoSePuedeUsar(const QString &carpeta)
{
    const QFileInfo info(carpeta);
    if (info.exists() && !info.isDir())
        return QStringLiteral("no es una carpeta sino un archivo");
    if (!info.exists() && !QDir().mkpath(carpeta))
        return QStringLiteral("no existe, y su usuario no puede crearla (la crea el administrador del sistema, como"
                              " indica %1)")
            .arg(Guia::seccion(QStringLiteral("Las carpetas compartidas")));
    if (!QFileInfo(carpeta).isWritable())
        return QStringLiteral("su usuario no tiene permiso de escribir en ella (el administrador del sistema le da"
                              " ese permiso con el grupo de los usuarios de VELTA)");
    return {};
}

} // namespace

QString CarpetaDeReportes::rutaSugerida(Prompts &prompts, const QString &titulo, const QString &extension)
{
    // The program's own folder is not the user's to write in; the reports folder or the documents folder is. A
    // dialog opened in a folder that is not there would fall back to the working folder: each is made when missing.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString carpeta;
    if (!ruta.isEmpty()) {
        const QString porQue = porQueNoSePuedeUsar(ruta);
        if (porQue.isEmpty())
            carpeta = ruta;
        else if (m_yaAvisadas.insert(ruta).second)
            prompts.mensaje(
                QStringLiteral("La carpeta de reportes %1 no se puede usar: %2.\r\rMientras tanto, los"
                               " reportes se guardan en %3.")
                    .arg(QDir::toNativeSeparators(ruta), porQue,
                        QDir::toNativeSeparators(QDir().mkpath(documentos) ? documentos : QDir::homePath())),
                Mensajes::TituloSistema, Prompts::Icono::Advertencia);
    }
    if (carpeta.isEmpty())
        carpeta = !documentos.isEmpty() && QDir().mkpath(documentos) ? documentos : QDir::homePath();
    // A title is no path: a "/" in it would name a folder.
    QString nombre = titulo.trimmed();
    nombre.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(carpeta).filePath(nombre + QLatin1Char('.') + extension);
}
