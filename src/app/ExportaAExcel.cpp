#include "app/ExportaAExcel.h"

#include "app/ArchivoDeSalida.h"
#include "app/Prompts.h"
#include "platform/ArchivoSeguro.h"
#include "platform/ErrorReporte.h"
#include "platform/LibroExcel.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

ResultadoExportacion ExportaAExcel(Prompts &prompts, CarpetaDeReportes &carpetaReportes, const QString &titulo,
    const QString &nombreArchivo, QSqlQuery &registros)
{
    const QString ruta = prompts.guardarArchivo(QString(),
        carpetaReportes.rutaSugerida(
            prompts, QFileInfo(nombreArchivo).completeBaseName(), QFileInfo(nombreArchivo).suffix()),
        QStringLiteral("Archivos de Excel .xlsx (*.xlsx)"));
    if (ruta.isEmpty())
        return ResultadoExportacion::Cancelado;
    if (!ConfirmaReemplazo(prompts, ruta))
        return ResultadoExportacion::Conservado;
    // The rows are read as they are written, into a file of its own until it is complete; the sheet is named
    // after the export, whatever name the user gave the file.
    const QString hoja = QFileInfo(nombreArchivo).completeBaseName();
    try {
        escribeReemplazando(
            ruta, [&](const QString &temporal) { LibroExcel::escribe(temporal, titulo, hoja, registros); });
    } catch (const ErrorReporte &e) {
        // The library speaks of the file it wrote under a temporary name: the user knows the one chosen.
        if (e.numero() != NumeroErrorReporte::Libro)
            throw;
        throw ErrorReporte(e.numero(),
            QStringLiteral("No se pudo escribir el archivo %1: %2").arg(QDir::toNativeSeparators(ruta), e.texto()));
    }
    AvisaArchivoCreado(prompts, ruta);
    return ResultadoExportacion::Creado;
}
