#include "platform/ErrorReporte.h"
#include "platform/reportes/Catalogo.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The layouts Catalogo.h declares to be printed by name: every function that makes one from nothing.
QStringList disenosDeclarados()
{
    QFile f(QStringLiteral(VELTA_FUENTES "/platform/reportes/Catalogo.h"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression declaracion(
        QStringLiteral(R"(^Diseno (\w+)\(\);)"), QRegularExpression::MultilineOption);
    QStringList nombres;
    for (auto it = declaracion.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        nombres << it.next().captured(1);
    return nombres;
}

// Guards against a layout declared but missing from the table the screens print by (it would fail only when a user
// prints it), or registered under another layout's name.
TEST(Disenos, CadaDisenoDeclaradoSeHallaPorSuNombre)
{
    const QStringList nombres = disenosDeclarados();
    ASSERT_FALSE(nombres.isEmpty()) << "no layout read from Catalogo.h";
    for (const QString &nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        try {
            EXPECT_EQ(Reportes::diseno(nombre).nombre.toStdString(), nombre.toStdString());
        } catch (const ErrorReporte &e) {
            ADD_FAILURE() << "not registered: " << e.what();
        }
    }
}

} // namespace
