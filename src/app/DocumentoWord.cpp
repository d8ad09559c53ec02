/*
 * Writes a letter from a template and opens it, with the text helpers that letters need. The
 * template is filled in memory and saved only after the caller's function returns, so an exception
 * thrown while filling leaves no file.
 */
#include "app/DocumentoWord.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString GeneraDocumento(Sesion &sesion, const QString &plantilla, const std::function<void(PlantillaWord &)> &llena)
{
    // Without a configured folder the template comes from the program's own resources.
    const QString ruta = sesion.carpetaPlantillas.isEmpty() ? QStringLiteral(":/plantillas/") + plantilla
                                                            : QDir(sesion.carpetaPlantillas).filePath(plantilla);
    PlantillaWord documento(ruta);
    llena(documento);

    const QString carpeta = sesion.carpetaDocumentos.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : sesion.carpetaDocumentos;
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta))
        throw ErrorPlantilla(QStringLiteral("No es posible escribir en la carpeta %1.").arg(carpeta));
    // Only the last extension is dropped: "carta.v2.docx" gives "carta.v2".
    const QString destino = RutaNuevoDocumento(carpeta, QFileInfo(plantilla).completeBaseName());
    documento.guarda(destino);

    // A letter nobody can see is no letter: the file goes, so that a retry does not leave copies behind.
    if (!AbreConAplicacion(sesion, destino)) {
        QFile::remove(destino);
        throw NadaAbreElDocumento(QStringLiteral("No hay una aplicación que abra el documento %1.").arg(destino));
    }
    return destino;
}

void MensajeErrorWord(Prompts &prompts, const QString &causa)
{
    const QString texto = QStringLiteral("Error en la aplicación de Word");
    prompts.mensaje(
        causa.isEmpty() ? texto : texto + QLatin1Char('\r') + causa, Mensajes::TituloSistema, Prompts::Icono::Ninguno);
}

QString SinBlancosEnLosExtremos(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == QLatin1Char(' '))
        ++inicio;
    // Stopping at inicio makes a text of blanks alone come out empty.
    while (fin > inicio && texto[fin - 1] == QLatin1Char(' '))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QString PiezaDeTexto(const QString &texto, int i)
{
    // Piece 2 takes characters 250 to 499; a piece that starts past the end is empty. Blanks are
    // trimmed after cutting, so one at a cut is lost from both pieces.
    return SinBlancosEnLosExtremos(texto.mid(250 * (i - 1), 250));
}

QString NombreDelMes(int mes)
{
    static const char *const Meses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
        "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(Meses[mes - 1]) : QString();
}
