#include "platform/DiccionarioOrtografico.h"
#include "platform/RevisionOrtografica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList palabrasDe(const QString &texto)
{
    QStringList lista;
    for (const Tramo &t : palabrasPorRevisar(texto))
        lista << texto.mid(t.inicio, t.largo);
    return lista;
}

void escribe(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// A small dictionary in a folder of its own, named "<nombre>.aff/.dic", written in the given encoding.
void escribeDiccionario(const QString &carpeta, const QString &nombre, const QString &codificacion,
    const QStringList &palabras, bool latin1)
{
    const QString aff = QStringLiteral("SET %1\nTRY aeiounñrcls\n").arg(codificacion);
    const QString dic = QString::number(palabras.size()) + u'\n' + palabras.join(u'\n') + u'\n';
    escribe(QDir(carpeta).filePath(nombre + QStringLiteral(".aff")), latin1 ? aff.toLatin1() : aff.toUtf8());
    escribe(QDir(carpeta).filePath(nombre + QStringLiteral(".dic")), latin1 ? dic.toLatin1() : dic.toUtf8());
}

// Guards against words being missed (accents, ñ, ü, decomposed letters) or noise being flagged (numbers,
// codes, addresses, acronyms inside an ordinary sentence).
TEST(PalabrasPorRevisar, TomaPalabrasYDejaNumerosSiglasYDirecciones)
{
    const struct {
        QString texto;
        QStringList palabras;
    } casos[] = {
        {QStringLiteral("El niño estudia en la escuela."), {"El", "niño", "estudia", "en", "la", "escuela"}},
        {QStringLiteral("¿Pingüino bilingüe? ¡Sí!"), {"Pingüino", "bilingüe", "Sí"}},
        {QStringLiteral("Oficio 2do, clave A1 del 2024"), {"Oficio", "clave", "del"}},
        {QStringLiteral("Solicitud de la USAER y la SEP"), {"Solicitud", "de", "la", "y", "la"}},
        {QStringLiteral("SOLICITUD DE LA USAER"), {"SOLICITUD", "DE", "LA", "USAER"}},
        {QStringLiteral("Escriba a juan.perez@sep.gob.mx o vea www.sep.gob.mx y https://sep.mx/a"),
            {"Escriba", "a", "o", "vea", "y"}},
        {QStringLiteral("línea uno\r\nlínea-dos\n"), {"línea", "uno", "línea", "dos"}},
        {QStringLiteral("ni\u006e\u0303o"), {QStringLiteral("ni\u006e\u0303o")}},
        {QString(), {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(palabrasDe(caso.texto), caso.palabras);
    }
}

// Guards against the dialog showing the wrong piece of text around a word.
TEST(OracionDe, VaDeUnFinDeOracionOSaltoAlSiguiente)
{
    const struct {
        QString texto;
        QString palabra;
        QString oracion;
    } casos[] = {
        {QStringLiteral("Primera parte. La escuala es grande! Otra"), QStringLiteral("escuala"),
            QStringLiteral("La escuala es grande!")},
        {QStringLiteral("Uno\r\n  dos escuala  \ntres"), QStringLiteral("escuala"), QStringLiteral("dos escuala")},
        {QStringLiteral("escuala"), QStringLiteral("escuala"), QStringLiteral("escuala")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        const Tramo palabra{caso.texto.indexOf(caso.palabra), caso.palabra.size()};
        const Tramo oracion = oracionDe(caso.texto, palabra);
        EXPECT_EQ(caso.texto.mid(oracion.inicio, oracion.largo), caso.oracion);
    }

    // A long text without full stops shows a window around the word, cut at blanks.
    const QString largo = QStringLiteral("palabra ").repeated(100) + QStringLiteral("escuala ")
        + QStringLiteral("palabra ").repeated(100);
    const Tramo palabra{largo.indexOf(QStringLiteral("escuala")), 7};
    const Tramo oracion = oracionDe(largo, palabra);
    EXPECT_LT(oracion.largo, 260);
    EXPECT_TRUE(oracion.inicio <= palabra.inicio && oracion.fin() >= palabra.fin());
    EXPECT_TRUE(largo.mid(oracion.inicio, oracion.largo).startsWith(QStringLiteral("palabra ")));
    EXPECT_TRUE(largo.mid(oracion.inicio, oracion.largo).endsWith(QStringLiteral(" palabra")));
}

// Guards against the installed Spanish dictionary rejecting accents and ñ, or not being found at all.
TEST(DiccionarioOrtografico, EspaniolDelSistemaConoceAcentosYEnie)
{
    auto dic = DiccionarioOrtografico::abreEspaniol();
    ASSERT_TRUE(dic);
    EXPECT_TRUE(dic->archivos().dic.endsWith(QStringLiteral("es_MX.dic")));
    for (const QString &p : palabrasDe(QStringLiteral("El niño estudia en la escuela")))
        EXPECT_TRUE(dic->conoce(p)) << p.toStdString();
    for (const char *p : {"Niño", "NIÑO", "educación", "bilingüe", "vergüenza"})
        EXPECT_TRUE(dic->conoce(QString::fromUtf8(p))) << p;
    EXPECT_TRUE(dic->conoce(QStringLiteral("ni\u006e\u0303o")));
    EXPECT_FALSE(dic->conoce(QStringLiteral("escuala")));
    EXPECT_TRUE(dic->sugerencias(QStringLiteral("escuala")).contains(QStringLiteral("escuela")));
    EXPECT_TRUE(dic->sugerencias(QStringLiteral("educacion")).contains(QStringLiteral("educación")));
}

// Guards against the first suggestion, the one Enter takes into the record, being a word the writer did not
// mean: the slips of Spanish typing (c/s/z, b/v, g/j, y/ll, a silent h, a missing accent), alone and together,
// in the capitalisation typed.
TEST(DiccionarioOrtografico, PrimeraSugerenciaParaLosErroresDelEspaniol)
{
    auto dic = DiccionarioOrtografico::abreEspaniol();
    const struct {
        const char *escrita;
        const char *primera;
    } casos[] = {
        {"ofisio", "oficio"},
        {"Solisita", "Solicita"},
        {"nesesita", "necesita"},
        {"solisitud", "solicitud"},
        {"prosedente", "procedente"},
        {"proseso", "proceso"},
        {"sertificado", "certificado"},
        {"constansia", "constancia"},
        {"conosco", "conozco"},
        {"haser", "hacer"},
        {"bez", "vez"},
        {"avierto", "abierto"},
        {"escrivir", "escribir"},
        {"jente", "gente"},
        {"exijir", "exigir"},
        {"llendo", "yendo"},
        {"uevo", "huevo"},
        {"hechar", "echar"},
        {"halumnos", "alumnos"},
        {"educacion", "educación"},
        {"reunion", "reunión"},
        {"tambien", "también"},
        {"verguenza", "vergüenza"},
        {"senor", "señor"},
        {"informasion", "información"},
        {"atension", "atención"},
        {"relijion", "religión"},
        {"inbitacion", "invitación"},
        {"deveria", "debería"},
        {"desicion", "decisión"},
        {"INFORMASION", "INFORMACIÓN"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.escrita);
        const QStringList sugerencias = dic->sugerencias(QString::fromUtf8(caso.escrita));
        ASSERT_FALSE(sugerencias.isEmpty());
        EXPECT_EQ(sugerencias.front().toStdString(), caso.primera) << sugerencias.join(u' ').toStdString();
    }
}

// Guards against words with accents failing in a dictionary that is not UTF-8.
TEST(DiccionarioOrtografico, ConvierteLaCodificacionDelDiccionario)
{
    QTemporaryDir carpeta;
    escribeDiccionario(carpeta.path(), QStringLiteral("es_MX"), QStringLiteral("ISO8859-1"),
        {QStringLiteral("niño"), QStringLiteral("cañón"), QStringLiteral("escuela")}, true);
    auto dic = DiccionarioOrtografico::abreEspaniol(carpeta.path());
    EXPECT_EQ(dic->codificacion(), QStringLiteral("ISO8859-1"));
    EXPECT_TRUE(dic->conoce(QStringLiteral("niño")));
    EXPECT_TRUE(dic->conoce(QStringLiteral("cañón")));
    EXPECT_FALSE(dic->conoce(QStringLiteral("nino")));
    EXPECT_TRUE(dic->sugerencias(QStringLiteral("nino")).contains(QStringLiteral("niño")));
    // A letter the encoding cannot hold makes the word unknown, nothing worse.
    EXPECT_FALSE(dic->conoce(QStringLiteral("niño€")));
    EXPECT_TRUE(dic->sugerencias(QStringLiteral("niño€")).isEmpty());
}

// Guards against a missing Mexican dictionary leaving the program without any, or a crash when none exists.
TEST(DiccionarioOrtografico, BuscaMexicanoLuegoOtroEspaniolYFallaSinNinguno)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.path();
    EXPECT_FALSE(DiccionarioOrtografico::buscaEspaniol(ruta));
    EXPECT_THROW(DiccionarioOrtografico::abreEspaniol(ruta), ErrorDiccionario);
    EXPECT_THROW(DiccionarioOrtografico::abreEspaniol(ruta + QStringLiteral("/no-existe")), ErrorDiccionario);

    escribeDiccionario(ruta, QStringLiteral("en_US"), QStringLiteral("UTF-8"), {QStringLiteral("school")}, false);
    EXPECT_FALSE(DiccionarioOrtografico::buscaEspaniol(ruta));

    escribeDiccionario(ruta, QStringLiteral("es_AR"), QStringLiteral("UTF-8"), {QStringLiteral("escuela")}, false);
    // A Mexican affix file without its word list is no dictionary.
    escribe(QDir(ruta).filePath(QStringLiteral("es_MX.aff")), "SET UTF-8\n");
    auto encontrado = DiccionarioOrtografico::buscaEspaniol(ruta);
    ASSERT_TRUE(encontrado);
    EXPECT_EQ(encontrado->dic, QDir(ruta).filePath(QStringLiteral("es_AR.dic")));
    EXPECT_TRUE(DiccionarioOrtografico::abreEspaniol(ruta)->conoce(QStringLiteral("escuela")));

    escribeDiccionario(ruta, QStringLiteral("es_MX"), QStringLiteral("UTF-8"), {QStringLiteral("escuela")}, false);
    encontrado = DiccionarioOrtografico::buscaEspaniol(ruta);
    ASSERT_TRUE(encontrado);
    EXPECT_EQ(encontrado->dic, QDir(ruta).filePath(QStringLiteral("es_MX.dic")));
}

// Guards against "change all" writing the replacement with the wrong capitals over later occurrences.
TEST(RevisionOrtografica, CambiarTodasRespetaLasMayusculasDeCadaAparicion)
{
    auto dic = DiccionarioOrtografico::abreEspaniol();
    const struct {
        QString texto;
        QString nueva;
        QString resultado;
    } casos[] = {
        {QStringLiteral("escuala y Escuala, escuala."), QStringLiteral("escuela"),
            QStringLiteral("escuela y Escuela, escuela.")},
        {QStringLiteral("Escuala y escuala"), QStringLiteral("Escuela"), QStringLiteral("Escuela y escuela")},
        {QStringLiteral("ESCUALA Y ESCUALA"), QStringLiteral("ESCUELA"), QStringLiteral("ESCUELA Y ESCUELA")},
        // Replacing with the word itself ignores it from then on.
        {QStringLiteral("escuala y Escuala"), QStringLiteral("escuala"), QStringLiteral("escuala y Escuala")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        RevisionOrtografica revision(caso.texto, *dic);
        ASSERT_TRUE(revision.avanza());
        revision.cambiaTodas(caso.nueva);
        EXPECT_TRUE(revision.terminada());
        EXPECT_EQ(revision.texto(), caso.resultado);
    }
}

} // namespace
