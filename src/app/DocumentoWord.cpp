#include "app/DocumentoWord.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "platform/PlantillaWord.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString GeneraDocumento(Sesion &sesion, const QString &plantilla, const std::function<void(PlantillaWord &)> &llena)
{
    const QString ruta = sesion.carpetaPlantillas.isEmpty() ? QStringLiteral(":/") + plantilla
                                                            : QDir(sesion.carpetaPlantillas).filePath(plantilla);
    PlantillaWord documento(ruta);
    llena(documento);

    const QString carpeta = sesion.carpetaDocumentos.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : sesion.carpetaDocumentos;
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta))
        throw ErrorPlantilla(QStringLiteral("No es posible escribir en la carpeta %1.").arg(carpeta));
    const QString destino = RutaNuevoDocumento(carpeta, QFileInfo(plantilla).completeBaseName());
    documento.guarda(destino);

    if (!AbreConAplicacion(sesion, destino))
        throw ErrorPlantilla(QStringLiteral("No hay una aplicación que abra el documento %1.").arg(destino));
    return destino;
}

void MensajeErrorWord(Prompts &prompts, const QString &causa)
{
    prompts.mensaje(
        QStringLiteral("Error en la aplicación de Word\r") + causa, Mensajes::TituloSistema, Prompts::Icono::Ninguno);
}
