#include "app/ExportaAExcel.h"

#include "app/ArchivoDeSalida.h"
#include "app/Prompts.h"
#include "platform/ArchivoSeguro.h"
#include "platform/LibroExcel.h"

#include <QSqlQuery>

ResultadoExportacion ExportaAExcel(
    Prompts &prompts, const QString &titulo, const QString &nombreArchivo, QSqlQuery &registros)
{
    const LibroExcel::Tabla tabla = LibroExcel::leeRegistros(registros);
    const QString ruta = prompts.guardarArchivo(
        QString(), RutaSugerida(nombreArchivo), QStringLiteral("Archivos de Excel .xlsx (*.xlsx)"));
    if (ruta.isEmpty())
        return ResultadoExportacion::Cancelado;
    if (!ConfirmaReemplazo(prompts, ruta))
        return ResultadoExportacion::Conservado;
    escribeReemplazando(ruta, [&](const QString &temporal) { LibroExcel::escribe(temporal, titulo, tabla); });
    AvisaArchivoCreado(prompts, ruta);
    return ResultadoExportacion::Creado;
}
