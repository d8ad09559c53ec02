#include "db/procedures/Agenda.h"

#include "db/Conexion.h"
#include "db/Fechas.h"

QString sqlFoliosARecordar()
{
    // The day's few rows are found through the reminder index, whose first column is the date, and sorted.
    return QStringLiteral("SELECT Folio, Anio, ResumenAsunto FROM DetalleDelAsunto"
                          " WHERE FechaRecordatorio = ? ORDER BY Anio, Folio, CveAreaEnt");
}

QSqlQuery FoliosARecordar(Conexion &conexion, const QDate &dia)
{
    return conexion.consulta(sqlFoliosARecordar(), {Fechas::inicioDelDia(dia)}, QStringLiteral("folios a recordar"));
}
