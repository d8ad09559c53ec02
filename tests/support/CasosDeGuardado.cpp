/*
 * Table-driven checks of a save dialog: one function gives the cases, one prepares the disk and
 * the scripted answers, and one compares what was shown and what is on disk. The code under test
 * runs between the last two, and both must get the same script, path, case and earlier content.
 */
#include "support/CasosDeGuardado.h"

#include <QFile>
#include <gtest/gtest.h>

std::vector<CasoGuardado> casosDeGuardado()
{
    return {
        {"new file", false, std::nullopt, false, true},
        {"existing file, keep it", true, Prompts::Respuesta::No, false, false},
        {"existing file, replace it", true, Prompts::Respuesta::Si, false, true},
        {"dialog cancelled", false, std::nullopt, true, false},
    };
}

void preparaGuardado(
    ScriptedPrompts &p, const QString &ruta, const CasoGuardado &caso, const QByteArray &contenidoAnterior)
{
    p.limpia();
    // A file left by the case before would bring up a replace question that this case has no
    // answer for.
    QFile::remove(ruta);
    if (caso.existe) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenidoAnterior);
    }
    // An empty path stands for the cancelled dialog.
    p.eligeArchivo(caso.cancela ? QString() : ruta);
    if (caso.respuesta)
        p.responde(*caso.respuesta);
}

void revisaGuardado(const ScriptedPrompts &p, const QString &ruta, const QString &nombreSugerido,
    const CasoGuardado &caso, const QByteArray &contenidoAnterior)
{
    EXPECT_TRUE(p.sinRespuestasPendientes());
    ASSERT_FALSE(p.vacio());
    const auto &dialogo = p.mostrados().front();
    EXPECT_EQ(dialogo.tipo, ScriptedPrompts::Mostrado::Tipo::GuardarArchivo);
    EXPECT_TRUE(dialogo.texto.endsWith(QLatin1Char('/') + nombreSugerido)) << dialogo.texto.toStdString();
    // Index of the next prompt expected, the dialog being 0. A replaced file has its question at
    // 1, its notice at 2 and a final count of 3; a cancelled dialog stays at 1.
    size_t mostrados = 1;
    if (caso.respuesta) {
        const auto &pregunta = p.mostrados().at(mostrados++);
        EXPECT_EQ(pregunta.texto,
            QStringLiteral("Ya existe el archivo: ") + ruta + QStringLiteral("\r\r¿Desea Sobreescribirlo?"));
        EXPECT_EQ(pregunta.titulo, QStringLiteral("VELTA"));
        EXPECT_EQ(pregunta.icono, Prompts::Icono::Pregunta);
        EXPECT_EQ(pregunta.botones, Prompts::Botones::SiNo);
        EXPECT_EQ(pregunta.porOmision, Prompts::Respuesta::No);
    }
    if (caso.escrito) {
        const auto &aviso = p.mostrados().at(mostrados++);
        EXPECT_EQ(aviso.texto, QStringLiteral("El Archivo se creó en: \r\n\r\n") + ruta);
        EXPECT_EQ(aviso.icono, Prompts::Icono::Informativo);
    } else {
        QFile f(ruta);
        EXPECT_EQ(
            f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), caso.existe ? contenidoAnterior : QByteArray());
    }
    EXPECT_EQ(p.mostrados().size(), mostrados);
}
