#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// The office's guide (docs/guia-de-la-oficina.md) against the messages that send a technician to it.

namespace {

QString texto(const QString &ruta)
{
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return QString::fromUtf8(archivo.readAll());
}

// The guide's section titles, as its headings give them.
QSet<QString> seccionesDeLaGuia()
{
    QSet<QString> secciones;
    static const QRegularExpression encabezado(QStringLiteral("^#{2,3} (.+)$"), QRegularExpression::MultilineOption);
    for (auto m = encabezado.globalMatch(texto(QStringLiteral(VELTA_SOURCE "/docs/guia-de-la-oficina.md")));
         m.hasNext();)
        secciones.insert(m.next().captured(1));
    return secciones;
}

// Guards against a message that sends the technician to a section the guide does not have (a title changed in one
// place only), or to the repository's README, which no workstation holds: every section a message of the program or
// of velta-admin names is a heading of the guide, and no text of theirs, outside comments, names the README.
TEST(GuiaDeLaOficina, LosMensajesNombranSeccionesQueTiene)
{
    const QSet<QString> secciones = seccionesDeLaGuia();
    ASSERT_TRUE(secciones.contains(QStringLiteral("Qué hacer cuando algo falla")));
    static const QRegularExpression nombrada(QStringLiteral(R"re(Guia::seccion\(\s*QStringLiteral\("([^"]+)"\))re"));
    static const QRegularExpression comentario(QStringLiteral("//.*$"), QRegularExpression::MultilineOption);
    int nombradas = 0;
    for (const char *carpeta : {VELTA_SOURCE "/src", VELTA_SOURCE "/tools"}) {
        for (QDirIterator it(QLatin1String(carpeta), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                 QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString ruta = it.next();
            SCOPED_TRACE(ruta.toStdString());
            const QString fuente = texto(ruta);
            for (auto m = nombrada.globalMatch(fuente); m.hasNext(); ++nombradas) {
                const QString seccion = m.next().captured(1);
                EXPECT_TRUE(secciones.contains(seccion)) << "no such section in the guide: " << seccion.toStdString();
            }
            EXPECT_FALSE(QString(fuente).remove(comentario).contains(QLatin1String("README")));
        }
    }
    EXPECT_GE(nombradas, 3);
}

} // namespace
