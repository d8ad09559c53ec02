#include "app/ExportaAExcel.h"

#include "app/ArchivoDeSalida.h"
#include "app/Prompts.h"
#include "platform/ArchivoSeguro.h"
#include "platform/LibroExcel.h"

#include <QFileInfo>
#include <QSqlQuery>

ResultadoExportacion ExportaAExcel(
    Prompts &prompts, const QString &titulo, const QString &nombreArchivo, QSqlQuery &registros)
{
    const QString ruta = prompts.guardarArchivo(
        QString(), RutaSugerida(nombreArchivo), QStringLiteral("Archivos de Excel .xlsx (*.xlsx)"));
    if (ruta.isEmpty())
        return ResultadoExportacion::Cancelado;
    if (!ConfirmaReemplazo(prompts, ruta))
        return ResultadoExportacion::Conservado;
    // The rows are read as they are written, into a file of its own until it is complete; the sheet is named
    // after the export, whatever name the user gave the file.
    const QString hoja = QFileInfo(nombreArchivo).completeBaseName();
    escribeReemplazando(ruta, [&](const QString &temporal) { LibroExcel::escribe(temporal, titulo, hoja, registros); });
    AvisaArchivoCreado(prompts, ruta);
    return ResultadoExportacion::Creado;
}
