#include "db/Esquema.h"
#include "db/IndiceDeTexto.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Correccion.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

namespace {

using Busqueda::Operador;

// Texts as the office types them: accents, upper case, LIKE's characters, the escape, quotes, nothing at all.
const char *const Textos[] = {"Solicita BECAS de transporte", "JOSÉ PÉREZ NÚÑEZ", "jose perez nunez",
    "50% DE DESCUENTO", "PAGO_PENDIENTE", "C:\\RUTA\\ARCHIVO", "O'BRIEN \"EL GÜERO\"", "ÁÉÍÓÚ ÑÇ", "", "ab"};

// The terms searched: found in some texts only, as typed in other case or accents, LIKE's characters as plain
// text, quotes, terms of one or two characters (too short for SQLite's text index) or none, and phrases and names
// for which PostgreSQL's trigram index is asked for two of their words, begun or ended within a word, with short
// common words between them, or bounded by LIKE's characters, a quote or the escape.
const char *const Terminos[] = {"becas", "BECAS", "Becás", "josé", "PEREZ nu", "núñez", "nunez", "50%", "%", "0% D",
    "_", "o_p", "pago_p", "\\", "c:\\r", "o'b", "\"el", "\"el güero\"", "güero", "GUERO", "aéí", "ñç", "ab", "a", "é",
    "", " de ", "zzz", "escolar", "APOYO ESC", "SOLICITA BECAS DE TRANSPORTE", "solicita becas de transportes",
    "licita BECAS de transporte", "Solicita BECAS de transpor", "licita becas de tr", "josé pérez", "PÉREZ NÚÑ",
    "50% de desc", "o'brien \"el", "ruta\\arch", "pago_pendiente", "becas de transporte"};

const Busqueda::CriterioTexto Criterios[]
    = {Busqueda::Referencia, Busqueda::Suscriptor, Busqueda::Interesado, Busqueda::Asunto};
const char *const Columnas[] = {"ReferenciaAsunto", "NombreSuscriptor", "NombreInteresado", "ResumenAsunto"};

// More matters of one area holding a text than SQLite's search reads through its text index.
constexpr int Frecuentes = 2100;

QStringList claves(QSqlQuery q)
{
    QStringList r;
    while (q.next())
        r << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/')
                + q.value(2).toString();
    return r;
}

// The keys of area "001" whose texts contain every term, compared as the search has always compared them: folded
// on both sides, with LIKE, row by row (or, for "begins with" and "equal to", those whose texts begin with it or
// equal it).
QStringList comoAntes(
    Conexion &c, const std::vector<std::pair<int, QString>> &criterios, Operador operador = Operador::Contenga)
{
    QString sql = QStringLiteral("SELECT Folio, Anio, CveAreaEnt FROM DetalleDelAsunto WHERE CveAreaEnt = '001'");
    QVariantList valores;
    for (const auto &[columna, termino] : criterios) {
        sql += QStringLiteral(" AND sin_acentos(%1) LIKE sin_acentos(?) ESCAPE '\\'")
                   .arg(QLatin1String(Columnas[columna]));
        const QString patron = Dialecto::patronQueContiene(termino);
        valores << (operador == Operador::ComienceCon ? patron.mid(1)
                : operador == Operador::IgualA        ? patron.mid(1).chopped(1)
                                                      : patron);
    }
    return claves(c.consulta(sql + QStringLiteral(" ORDER BY Anio DESC, Folio DESC, CveAreaEnt"), valores));
}

// The keys the search panel finds for the same terms, as a user of area "001".
QStringList ahora(
    Conexion &c, const std::vector<std::pair<int, QString>> &criterios, Operador operador = Operador::Contenga)
{
    Busqueda::Criterios k;
    k.CveAreaUsuario = QStringLiteral("001");
    k.CveAreaIntUsuario = QStringLiteral("000");
    for (const auto &[columna, termino] : criterios) {
        k.operadores[Criterios[columna]] = operador;
        k.textos[Criterios[columna]] = termino;
    }
    return claves(Busqueda::PorCriterios(c, k));
}

// On SQLite, once brought up to date, the copy of the folded texts holds exactly the matters' texts folded.
void indiceIntegro(Conexion &c)
{
    if (c.dialecto().esPostgres())
        return;
    IndiceDeTexto::alDia(c);
    const QString plegados
        = QStringLiteral("SELECT CveAreaEnt, Anio, Folio, sin_acentos(ReferenciaAsunto), sin_acentos(NombreSuscriptor),"
                         " sin_acentos(NombreInteresado), sin_acentos(ResumenAsunto) FROM DetalleDelAsunto");
    const QString copia = QStringLiteral("SELECT CveAreaEnt, Anio, Folio, ReferenciaAsunto, NombreSuscriptor,"
                                         " NombreInteresado, ResumenAsunto FROM TextoPlegado");
    EXPECT_FALSE(c.existe(QStringLiteral("SELECT 1 FROM (%1 EXCEPT %2)").arg(plegados, copia)));
    EXPECT_FALSE(c.existe(QStringLiteral("SELECT 1 FROM (%2 EXCEPT %1)").arg(plegados, copia)));
}

// PostgreSQL's ways of reading a part, each reached with few matters: the area's newest matters first and then,
// what they held being many or few, a walk of the area's texts or the trigram index's candidates (the program's
// own measures); the newest matter alone and then the candidates; the newest matter alone and then, the candidates
// being too many, a walk of the area's texts; the newest 300 matters, which a frequent text's first part fits in
// and its larger next part, as often as the text was found, would not (it walks, or asks the index, at once).
const LecturaDeTextos Lecturas[] = {{}, {1, 1000}, {1, 60}, {300, 1000}};
// SQLite's ways of reading a part by a text begun with or equal to: the index of the column's texts or, the
// matters it offers being many, a walk of the area's texts (the program's own measure); the walk whenever the index
// offers any matter; the index whatever it offers.
const LecturaDeTextos LecturasSqlite[] = {{}, {.inicios = 1}, {.inicios = 1000000}};

// The connection's searches read the folded texts so for the scope; the program's measures again when it ends.
struct LecturaDePrueba {
    LecturaDePrueba(Conexion &c, const LecturaDeTextos &lectura)
        : m_c(c)
    {
        m_c.lecturaDeTextos() = lectura;
    }
    ~LecturaDePrueba() { m_c.lecturaDeTextos() = {}; }
    Conexion &m_c;
};

class BusquedaContenga : public PorMotorConDatos {
protected:
    // The readings to try on this backend.
    std::vector<LecturaDeTextos> lecturas()
    {
        if (!c().dialecto().esPostgres())
            return {std::begin(LecturasSqlite), std::end(LecturasSqlite)};
        return {std::begin(Lecturas), std::end(Lecturas)};
    }

    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        // Each text alone in each searched column, in area "001" and in area "002", and one matter with none.
        int folio = 0;
        for (const char *texto : Textos) {
            for (const char *columna : Columnas) {
                ++folio;
                for (const char *area : {"001", "002"})
                    insertaAsunto(c(), clave(folio), QStringLiteral("2026"), QString::fromLatin1(area),
                        {{QString::fromLatin1(columna), QString::fromUtf8(texto)}});
            }
        }
        insertaAsunto(c(), QStringLiteral("00999"), QStringLiteral("2025"), QStringLiteral("001"));
        // A text common in the area.
        enTransaccion(c(), [&] {
            for (int i = 0; i < Frecuentes; ++i)
                insertaAsunto(c(), clave(1000 + i), QStringLiteral("2025"), QStringLiteral("001"),
                    {{QStringLiteral("ResumenAsunto"), QStringLiteral("APOYO ESCOLAR %1").arg(i)},
                        {QStringLiteral("NombreSuscriptor"), i % 3 ? QStringLiteral("JOSÉ PÉREZ") : QString()}});
        });
    }

    static QString clave(int folio) { return QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')); }

    QStringList comoAntes(const std::vector<std::pair<int, QString>> &criterios, Operador operador = Operador::Contenga)
    {
        return ::comoAntes(c(), criterios, operador);
    }
    QStringList ahora(const std::vector<std::pair<int, QString>> &criterios, Operador operador = Operador::Contenga)
    {
        return ::ahora(c(), criterios, operador);
    }
    void indiceIntegro() { ::indiceIntegro(c()); }
};

// Guards the "contains", "begins with" and "equal to" criteria, which compare the kept folded copies of the texts
// (and find the rows through indexes), against finding other rows, or in another order, than the comparison of the
// texts folded row by row always found, over every part the grid reads: every term in every text column, and two
// at once.
TEST_P(BusquedaContenga, MismasFilasQueLaComparacionDeTextos)
{
    for (const LecturaDeTextos &lectura : lecturas()) {
        SCOPED_TRACE(QStringLiteral("lectura %1/%2/%3")
                         .arg(lectura.recientes)
                         .arg(lectura.candidatos)
                         .arg(lectura.inicios)
                         .toStdString());
        const LecturaDePrueba enUso(c(), lectura);
        int conFilas = 0;
        for (const Operador operador : {Operador::Contenga, Operador::ComienceCon, Operador::IgualA}) {
            for (const char *t : Terminos) {
                const QString termino = QString::fromUtf8(t);
                for (int columna = 0; columna < int(std::size(Columnas)); ++columna) {
                    SCOPED_TRACE(QStringLiteral("%1 [%2] %3")
                                     .arg(QLatin1String(Columnas[columna]), termino)
                                     .arg(operador == Operador::Contenga    ? "contiene"
                                             : operador == Operador::IgualA ? "igual a"
                                                                            : "comienza con")
                                     .toStdString());
                    const QStringList antes = comoAntes({{columna, termino}}, operador);
                    EXPECT_EQ(ahora({{columna, termino}}, operador), antes);
                    conFilas += antes.isEmpty() ? 0 : 1;
                }
            }
        }
        EXPECT_GT(conFilas, 2 * int(std::size(Terminos)));
        const std::vector<std::pair<int, QString>> dobles[] = {
            {{1, QStringLiteral("pérez")}, {3, QStringLiteral("escolar")}},
            {{1, QStringLiteral("pérez")}, {3, QStringLiteral("escolar 7")}},
            {{1, QStringLiteral("JOSE")}, {3, QStringLiteral("ab")}},
            {{0, QStringLiteral("becas")}, {3, QStringLiteral("becas")}},
        };
        for (const auto &criterios : dobles) {
            SCOPED_TRACE(criterios.back().second.toStdString());
            EXPECT_EQ(ahora(criterios), comoAntes(criterios));
        }
    }
    indiceIntegro();
}

// Guards SQLite's text index against falling out of step with the matters it indexes: after each write of the
// searched texts (capture, correction, any UPDATE of them, a delete, a rolled-back write) the search finds what
// comparing the texts finds.
TEST_P(BusquedaContenga, CadaEscrituraMantieneLaBusqueda)
{
    DetalleDelAsuntoNuevo nuevo = asuntoDePrueba();
    nuevo.ResumenAsunto = QStringLiteral("Petición ÚNICA de pupitres");
    nuevo.NombreInteresado = QStringLiteral("MARÍA ÑÚÑEZ");
    ClaveAsunto capturado;
    const QStringList terminos = {QStringLiteral("unica"), QStringLiteral("pupitres"), QStringLiteral("ñuñez"),
        QStringLiteral("techo"), QStringLiteral("becas"), QStringLiteral("gómez")};

    struct Paso {
        const char *paso;
        std::function<void()> escribe;
    };
    const Paso pasos[] = {
        {"captura",
            [&] {
                capturado = {TKMIDetalleDelAsunto(c(), nuevo), nuevo.Anio, nuevo.CveAreaEnt};
            }},
        {"corrección",
            [&] {
                DetalleDelAsuntoNuevo corregido = nuevo;
                corregido.ResumenAsunto = QStringLiteral("Reparación del TECHO");
                corregido.NombreSuscriptor = QStringLiteral("PEDRO GÓMEZ");
                TKMUDatosAsunto(c(), {capturado, corregido, QDateTime(QDate(2026, 1, 5), QTime(9, 0))});
            }},
        {"cambio de un texto",
            [&] {
                c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'BECAS' WHERE Folio = '00001'"
                                           " AND Anio = '2026' AND CveAreaEnt = '001'"));
            }},
        {"cambio sin textos",
            [&] {
                c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ObsAdicionalDelAsunto = 'x' WHERE"
                                           " CveAreaEnt = '001' AND Anio = '2026'"));
            }},
        {"cambio deshecho",
            [&] {
                Transaccion t(c());
                c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'techo', NombreSuscriptor ="
                                           " NULL WHERE CveAreaEnt = '001'"));
                c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00002' AND Anio = '2026'"));
                insertaAsunto(c(), QStringLiteral("88888"), QStringLiteral("2026"), QStringLiteral("001"),
                    {{QStringLiteral("ResumenAsunto"), QStringLiteral("pupitres")}});
            }},
        {"baja",
            [&] {
                c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE ResumenAsunto = 'BECAS' OR Folio = ?"),
                    {capturado.Folio});
            }},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.paso);
        ASSERT_NO_THROW(p.escribe());
        for (const QString &termino : terminos) {
            for (int columna = 0; columna < int(std::size(Columnas)); ++columna) {
                SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(QLatin1String(Columnas[columna]), termino).toStdString());
                EXPECT_EQ(ahora({{columna, termino}}), comoAntes({{columna, termino}}));
            }
        }
        indiceIntegro();
    }
}

// Guards the search against leaving out, or adding, a row when a text is frequent among the area's newest matters
// (PostgreSQL then looks for it there first, testing the lowered texts before it folds them): each text in each
// searched column of the newest matters, once with accents and capitals and once without, the two kinds taking
// turns, so that a cheaper test that missed one kind would still fill the grid's parts with the other; texts
// contained and texts begun with.
TEST_P(BusquedaContenga, TextoFrecuenteEntreLosRecientes)
{
    const char *const frecuentes[] = {"Solicitó BECAS de TRANSPORTE", "solicito becas de transporte",
        "NIÑOS ÇA ÜBER FRÍO", "ninos ca uber frio", "50% PAGO_ÚNICO C:\\RUTA", "50% pago_unico c:\\ruta"};
    const int veces = 50; // of each text: more than the grid's first part
    enTransaccion(c(), [&] {
        for (int i = 0; i < veces * int(std::size(frecuentes)); ++i) {
            std::vector<std::pair<QString, QVariant>> textos;
            for (const char *columna : Columnas)
                textos.emplace_back(
                    QString::fromLatin1(columna), QString::fromUtf8(frecuentes[i % std::size(frecuentes)]));
            insertaAsunto(c(), clave(5000 + i), QStringLiteral("2026"), QStringLiteral("001"), textos);
        }
    });
    // Found in each kind of text; the last of each operator nowhere.
    const struct {
        Operador operador;
        const char *termino;
    } busquedas[] = {{Operador::Contenga, "becas"}, {Operador::Contenga, "SOLICITÓ"},
        {Operador::Contenga, "solicito b"}, {Operador::Contenga, "niños"}, {Operador::Contenga, "NINOS"},
        {Operador::Contenga, "ça"}, {Operador::Contenga, "über"}, {Operador::Contenga, "uber f"},
        {Operador::Contenga, "frío"}, {Operador::Contenga, "50%"}, {Operador::Contenga, "%"},
        {Operador::Contenga, "o_u"}, {Operador::Contenga, "_único"}, {Operador::Contenga, "c:\\r"},
        {Operador::Contenga, "\\"}, {Operador::Contenga, "a"}, {Operador::Contenga, ""}, {Operador::Contenga, "zzz"},
        {Operador::ComienceCon, "SOLICITÓ b"}, {Operador::ComienceCon, "niños ca"}, {Operador::ComienceCon, "50% p"},
        {Operador::ComienceCon, ""}, {Operador::ComienceCon, "becas"}};
    for (const auto &b : busquedas) {
        const QString termino = QString::fromUtf8(b.termino);
        for (int columna = 0; columna < int(std::size(Columnas)); ++columna) {
            SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(QLatin1String(Columnas[columna]), termino).toStdString());
            const QStringList antes = comoAntes({{columna, termino}}, b.operador);
            EXPECT_EQ(ahora({{columna, termino}}, b.operador), antes);
            if (termino != QLatin1String("zzz") && termino != QLatin1String("becas")) {
                EXPECT_GE(antes.size(), veces);
            }
        }
    }
    indiceIntegro();
}

// Guards the next parts of a search against what another workstation writes while the grid is open (on SQLite,
// after the copy of the folded texts was brought up to date for the first part): a matter stored, a text changed,
// a key changed, a matter deleted. The rows after the first part are those comparing the texts finds now after
// its last row; the copy holds those matters once brought up to date.
TEST_P(BusquedaContenga, LasPartesSiguientesVenLoEscritoDespues)
{
    enTransaccion(c(), [&] {
        for (int i = 0; i < 300; ++i)
            insertaAsunto(c(), clave(3000 + i), QStringLiteral("2026"), QStringLiteral("001"),
                {{QStringLiteral("ResumenAsunto"), QStringLiteral("Becas y pupitres %1").arg(i)}});
    });
    // Each reading and operator writes matters of folios of its own.
    int vuelta = 0;
    for (const LecturaDeTextos &lectura : lecturas())
        for (const Operador operador : {Operador::Contenga, Operador::ComienceCon}) {
            SCOPED_TRACE(QStringLiteral("%1, lectura %2/%3")
                             .arg(operador == Operador::Contenga ? "contiene" : "comienza con")
                             .arg(lectura.recientes)
                             .arg(lectura.candidatos)
                             .toStdString());
            const LecturaDePrueba enUso(c(), lectura);
            const QString folio = QString::number(++vuelta);
            const QString texto = QStringLiteral("BECAS");
            Busqueda::Criterios k;
            k.CveAreaUsuario = QStringLiteral("001");
            k.CveAreaIntUsuario = QStringLiteral("000");
            k.operadores[Busqueda::Asunto] = operador;
            k.textos[Busqueda::Asunto] = texto;
            QSqlQuery q = Busqueda::PorCriterios(c(), k);
            QStringList leidas;
            for (int i = 0; i < 40 && q.next(); ++i)
                leidas << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/')
                        + q.value(2).toString();
            ASSERT_EQ(leidas.size(), 40);
            const QString ultima = leidas.last();
            {
                auto otra = base().conecta();
                insertaAsunto(*otra, QStringLiteral("0070") + folio, QStringLiteral("2026"), QStringLiteral("001"),
                    {{QStringLiteral("ResumenAsunto"), QStringLiteral("becas de transporte")}});
                otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'techo' WHERE Folio = ?"),
                    {QStringLiteral("0301") + folio});
                otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET Folio = ? WHERE Folio = ?"),
                    {QStringLiteral("0060") + folio, QStringLiteral("0302") + folio});
                otra->ejecuta(
                    QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = ?"), {QStringLiteral("0303") + folio});
            }
            while (q.next())
                leidas << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/')
                        + q.value(2).toString();
            QStringList esperadas = leidas.mid(0, 40);
            for (const QString &clave : comoAntes({{3, texto}}, operador)) {
                const QStringList partes = clave.split(QLatin1Char('/'));
                const QStringList ult = ultima.split(QLatin1Char('/'));
                if (std::pair(partes[1], partes[0]) < std::pair(ult[1], ult[0]))
                    esperadas << clave;
            }
            EXPECT_EQ(leidas, esperadas);
            // The matter stored holds the text contained; the one re-keyed begins with it.
            EXPECT_TRUE(
                leidas.contains(QStringLiteral("0070%1/2026/001").arg(folio)) || operador != Operador::Contenga);
            EXPECT_TRUE(
                leidas.contains(QStringLiteral("0060%1/2026/001").arg(folio)) || operador != Operador::ComienceCon);
        }
    indiceIntegro();
}

// Guards the search for two letters or digits (on PostgreSQL looked up in the trigram index by the sequences that end
// with them) against missing a text that holds them: at the text's start, a word's start after a space, a sign or a
// line break, inside a word, at its end, after a digit, after a letter the fold keeps outside the basic alphabet;
// typed in capitals; and against listing one that holds them only apart or across a sign. Every part read, each way
// the search reads.
TEST_P(BusquedaContenga, DosLetrasEnCualquierLugarDeUnaPalabra)
{
    const char *const textos[] = {"zq al inicio", "dice zq", "fin (zq", "linea\nzqa", "la azqb", "termina azq",
        "clave 7zq", "Straßzq", "ØZQ", "øzq", "z q", "az-qb", "zz qq"};
    enTransaccion(c(), [&] {
        for (int i = 0; i < 60; ++i)
            for (int j = 0; j < int(std::size(textos)); ++j) {
                std::vector<std::pair<QString, QVariant>> enCadaColumna;
                for (const char *columna : Columnas)
                    enCadaColumna.emplace_back(
                        QString::fromLatin1(columna), QString::fromUtf8(i % 7 ? "sin nada" : textos[j]));
                insertaAsunto(c(), clave(6000 + i * int(std::size(textos)) + j), QStringLiteral("2026"),
                    QStringLiteral("001"), enCadaColumna);
            }
    });
    for (const LecturaDeTextos &lectura : lecturas()) {
        SCOPED_TRACE(QStringLiteral("lectura %1/%2").arg(lectura.recientes).arg(lectura.candidatos).toStdString());
        const LecturaDePrueba enUso(c(), lectura);
        for (const char *t : {"zq", "ZQ", "7z", "qb", "ab"}) {
            const QString termino = QString::fromUtf8(t);
            for (int columna = 0; columna < int(std::size(Columnas)); ++columna) {
                SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(QLatin1String(Columnas[columna]), termino).toStdString());
                EXPECT_EQ(ahora({{columna, termino}}), comoAntes({{columna, termino}}));
            }
        }
        EXPECT_EQ(ahora({{3, QStringLiteral("zq")}}).size(), 9 * 10);
    }
    indiceIntegro();
}

// Guards the login's preparation on PostgreSQL against leaving a kind of search the panel offers to be prepared
// while the user waits for its first results: after it, the first part of a search of each kind, in each searched
// column, sends no statement the connection has not prepared, and the searches read the folded texts as before.
TEST_P(BusquedaContenga, LaPreparacionDejaListaCadaClaseDeBusqueda)
{
    Busqueda::Prepara(c(), QStringLiteral("001"));
    if (!c().dialecto().esPostgres()) {
        // SQLite walks the area's texts once, with the statement of a search of the summary.
        const int preparadas = c().sentencias().cantidad();
        for (const char *texto : {"becas", "solicita becas de transporte para el ciclo escolar"}) {
            SCOPED_TRACE(texto);
            Busqueda::Criterios k;
            k.CveAreaUsuario = QStringLiteral("001");
            k.CveAreaIntUsuario = QStringLiteral("000");
            k.operadores[Busqueda::Asunto] = Operador::Contenga;
            k.textos[Busqueda::Asunto] = QString::fromUtf8(texto);
            Busqueda::PorCriterios(c(), k);
            EXPECT_EQ(c().sentencias().cantidad(), preparadas);
        }
        return;
    }
    EXPECT_EQ(c().lecturaDeTextos().recientes, LecturaDeTextos{}.recientes);
    const int preparadas = c().sentencias().cantidad();
    const std::pair<Operador, const char *> busquedas[] = {{Operador::Contenga, "becas"}, {Operador::Contenga, "zq"},
        {Operador::Contenga, "solicita becas de transporte para el ciclo escolar"}, {Operador::Contenga, "josé pérez"},
        {Operador::ComienceCon, "apoyo"}, {Operador::ComienceCon, "jose perez"}};
    for (const Busqueda::CriterioTexto columna : Criterios) {
        for (const auto &[operador, texto] : busquedas) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(columna)).arg(QString::fromUtf8(texto)).toStdString());
            Busqueda::Criterios k;
            k.CveAreaUsuario = QStringLiteral("001");
            k.CveAreaIntUsuario = QStringLiteral("000");
            k.operadores[columna] = operador;
            k.textos[columna] = QString::fromUtf8(texto);
            Busqueda::PorCriterios(c(), k);
            EXPECT_EQ(c().sentencias().cantidad(), preparadas);
        }
    }
}

VELTA_EN_AMBOS_MOTORES(BusquedaContenga);

// The rows by which the copy of the folded texts and the matters' texts folded differ, read as they stand (the copy
// not brought up to date first): none when the copy holds exactly the current matters.
int diferenciasConLaCopia(Conexion &c)
{
    const QString plegados
        = QStringLiteral("SELECT CveAreaEnt, Anio, Folio, sin_acentos(ReferenciaAsunto), sin_acentos(NombreSuscriptor),"
                         " sin_acentos(NombreInteresado), sin_acentos(ResumenAsunto) FROM DetalleDelAsunto");
    const QString copia = QStringLiteral("SELECT CveAreaEnt, Anio, Folio, ReferenciaAsunto, NombreSuscriptor,"
                                         " NombreInteresado, ResumenAsunto FROM TextoPlegado");
    return c
        .valor(
            QStringLiteral("SELECT (SELECT count(*) FROM (%1 EXCEPT %2) f) + (SELECT count(*) FROM (%2 EXCEPT %1) s)")
                .arg(plegados, copia))
        .toInt();
}

// The rows SQLite's alDia writes when called now: none when the copy is up to date (0 on PostgreSQL).
qint64 escriturasDeAlDia(Conexion &c)
{
    if (c.dialecto().esPostgres())
        return 0;
    const QString cambios = QStringLiteral("SELECT total_changes()");
    const qint64 antes = c.valor(cambios).toLongLong();
    IndiceDeTexto::alDia(c);
    return c.valor(cambios).toLongLong() - antes;
}

class CopiaDeTextosAlDia : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        for (const char *resumen : {"Solicita becas de transporte", "Reparación del TECHO", "Pupitres para el aula"})
            m_folios << guarda(QString::fromUtf8(resumen));
        IndiceDeTexto::alDia(c());
    }

    QString guarda(const QString &resumen)
    {
        DetalleDelAsuntoNuevo d = asuntoDePrueba();
        d.ResumenAsunto = resumen;
        return TKMIDetalleDelAsunto(c(), d);
    }

    ClaveAsunto claveDe(int i) const { return {m_folios.at(i), QStringLiteral("2026"), QStringLiteral("001")}; }

    QStringList m_folios;
};

// Guards the searches against paying for the day's captures (SQLite's copy of the folded texts brought up to date by
// the first search after them), and against the copy holding a matter as it no longer is: after each write the
// program makes (a store, a correction of the searched texts) and each one another program makes of the key or the
// row, the copy holds exactly the current matters, with nothing left for alDia, and the search finds what comparing
// the texts finds. On SQLite a matter stored by another program (a plain INSERT, as an import) is still left for
// alDia, and a store after it copies its own matter without taking the other for copied.
TEST_P(CopiaDeTextosAlDia, CadaEscrituraDejaLaCopiaAlDia)
{
    // The correction's save of the first matter: its summary and interested party as given, and the subscriber's post.
    const auto corrige = [&](const char *cargo) {
        ParamTKMUDatosAsunto p;
        p.Clave = claveDe(0);
        p.Datos = asuntoDePrueba();
        p.Datos.ResumenAsunto = QStringLiteral("Becas de excelencia y pupitres");
        p.Datos.NombreInteresado = QStringLiteral("José Pérez");
        p.Datos.CargoSuscriptor = QString::fromUtf8(cargo);
        p.FechaEnvioALaUAS = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        TKMUDatosAsunto(c(), p);
    };
    // A statement of another program on one of the matters.
    const auto otroPrograma = [&](const char *sentencia, int i) {
        c().ejecuta(QString::fromUtf8(sentencia) + QStringLiteral(" WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            claveDe(i).valores());
    };
    const struct {
        const char *caso;
        std::function<void()> escribe;
        const char *buscado;
        bool quedaPendiente;
    } casos[] = {
        {"asunto guardado", [&] { guarda(QStringLiteral("Ventanas rotas en la dirección")); }, "ventanas", false},
        {"resumen corregido", [&] { corrige("DIRECTOR"); }, "pupitres", false},
        {"corrección que deja los textos buscados como estaban", [&] { corrige("SUBDIRECTOR"); }, "becas", false},
        {"clave cambiada por otro programa", [&] { otroPrograma("UPDATE DetalleDelAsunto SET Folio = '90000'", 1); },
            "techo", false},
        {"asunto borrado por otro programa", [&] { otroPrograma("DELETE FROM DetalleDelAsunto", 2); }, "pupitres",
            false},
        {"asunto importado y otro guardado tras él",
            [&] {
                insertaAsunto(c(), QStringLiteral("80000"), QStringLiteral("2026"), QStringLiteral("001"),
                    {{QStringLiteral("ResumenAsunto"), QStringLiteral("Ventanas del aula importada")}});
                guarda(QStringLiteral("Ventanas del patio"));
            },
            "ventanas", true},
        {"asunto guardado tras la búsqueda", [&] { guarda(QStringLiteral("Techo del patio")); }, "patio", false},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        ASSERT_NO_FATAL_FAILURE(k.escribe());
        // PostgreSQL's triggers keep its copy whoever writes.
        if (k.quedaPendiente && !c().dialecto().esPostgres()) {
            EXPECT_GT(diferenciasConLaCopia(c()), 0);
        } else {
            EXPECT_EQ(diferenciasConLaCopia(c()), 0);
            EXPECT_EQ(escriturasDeAlDia(c()), 0);
        }
        const QString buscado = QString::fromUtf8(k.buscado);
        const QStringList hallados = ::ahora(c(), {{3, buscado}});
        EXPECT_FALSE(hallados.isEmpty());
        EXPECT_EQ(hallados, ::comoAntes(c(), {{3, buscado}}));
        EXPECT_EQ(diferenciasConLaCopia(c()), 0);
        EXPECT_EQ(escriturasDeAlDia(c()), 0);
    }
}

// Guards a store that fails against leaving half of it written: the copy's row, its number and the last row the
// copy took go back with the matter and its folio, whether the copy itself fails (SQLite) or the caller's
// transaction is undone.
TEST_P(CopiaDeTextosAlDia, UnGuardadoFallidoNoDejaNadaEnLaCopia)
{
    const QString estado
        = QStringLiteral("SELECT (SELECT count(*) FROM DetalleDelAsunto) || '/' || (SELECT count(*) FROM TextoPlegado)"
                         " || '/' || (SELECT UltimoFolio FROM FoliosArea WHERE CveArea = '001' AND Anio = '2026')");
    const QString numeracion = QStringLiteral("SELECT UltimoId || '/' || UltimaFila FROM BusquedaTextoAlDia");
    const struct {
        const char *caso;
        bool soloSqlite;
        std::function<void()> guardaYFalla;
    } casos[] = {
        {"la copia falla", true,
            [&] {
                c().ejecuta(QStringLiteral("CREATE TEMP TRIGGER FallaLaNumeracion BEFORE UPDATE ON"
                                           " main.BusquedaTextoAlDia BEGIN SELECT RAISE(ABORT, 'sin número'); END"));
                EXPECT_THROW(guarda(QStringLiteral("Ventanas rotas")), ErrorBD);
                c().ejecuta(QStringLiteral("DROP TRIGGER FallaLaNumeracion"));
            }},
        {"la transacción de quien guarda se deshace", false,
            [&] {
                Transaccion t(c());
                guarda(QStringLiteral("Ventanas rotas"));
            }},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        if (k.soloSqlite && c().dialecto().esPostgres())
            continue;
        const QString antes = c().valor(estado).toString();
        const QString numeradoAntes = c().dialecto().esPostgres() ? QString() : c().valor(numeracion).toString();
        k.guardaYFalla();
        EXPECT_EQ(c().valor(estado).toString(), antes);
        if (!c().dialecto().esPostgres()) {
            EXPECT_EQ(c().valor(numeracion).toString(), numeradoAntes);
        }
        EXPECT_EQ(diferenciasConLaCopia(c()), 0);
        EXPECT_TRUE(::ahora(c(), {{3, QStringLiteral("ventanas")}}).isEmpty());
    }
    // The next store takes the folio the failed ones gave back, and the copy takes it.
    guarda(QStringLiteral("Ventanas rotas"));
    EXPECT_EQ(diferenciasConLaCopia(c()), 0);
    EXPECT_EQ(escriturasDeAlDia(c()), 0);
    EXPECT_EQ(::ahora(c(), {{3, QStringLiteral("ventanas")}}).size(), 1);
}

VELTA_EN_AMBOS_MOTORES(CopiaDeTextosAlDia);

// Guards what PostgreSQL's trigram index is asked for against the text's commonest sequences (its short words,
// which nearly every matter holds) choosing the candidates again: its words, a number first, else the longest; two
// of a short text, up to three of a long one, each far from the others; nothing it cannot narrow by.
TEST(TrozosIndizados, LasPalabrasMenosComunesDelTexto)
{
    const struct {
        const char *texto;
        QStringList trozos;
    } casos[] = {
        {"colar de la zona es", {"colar", "zona"}},
        {"hernández lópez", {"hernández", "lópez"}},
        {"PROFRA. MARIA", {"PROFRA", "MARIA"}},
        {"escolar 015, por tratarse", {"015", "tratarse"}},
        {"Solicita la rehabilitación de los sanitarios de la Escuela Primaria Benito Juárez, para el próximo ciclo"
         " escolar.",
            {"rehabilitación", "Primaria", "próximo"}},
        {"becas", {"becas"}},
        {"/0042/", {"0042"}},
        {"of/007", {"007"}},
        {"50% de desc", {"desc"}},
        {"pago_pendiente", {"pendiente", "pago"}},
        {"de la", {}},
        {" de ", {}},
        {"zq", {}},
        {"", {}},
        {"escuela \xF0\x9F\x93\x9A", {"escuela \xF0\x9F\x93\x9A"}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.texto);
        EXPECT_EQ(Busqueda::TrozosIndizados(QString::fromUtf8(k.texto)), k.trozos);
    }
}

// Guards the upgrade of a file whose search index numbered the matters in a table of its own against losing what
// that index held or keeping what it no longer held: a matter indexed keeps its number and is not indexed again, a
// matter stored since, one whose summary changed since and one deleted since are seen as they now are, and the
// search finds what comparing the texts finds.
TEST(IndiceDeTextoAnterior, SeActualizaSinIndizarDeNuevo)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conecta();
    Esquema::actualizaHasta(*c, 13);
    cargaDatosMinimos(*c);
    const auto inserta = [&](const char *folio, const char *resumen) {
        insertaAsunto(*c, QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001"),
            {{QStringLiteral("ResumenAsunto"), QString::fromUtf8(resumen)}});
    };
    for (const auto &[folio, resumen] :
        {std::pair{"00001", "Solicita BECAS de transporte"}, std::pair{"00002", "Reparación del TECHO"},
            std::pair{"00003", "Pupitres para la escuela"}, std::pair{"00004", "Becas de excelencia"}})
        inserta(folio, resumen);
    // What that index did before a search: every numbered matter's folded texts under its number.
    c->ejecuta(QStringLiteral("INSERT INTO BusquedaTexto (rowid, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                              " NombreInteresado, ResumenAsunto) SELECT t.Id, t.CveAreaEnt,"
                              " sin_acentos(a.ReferenciaAsunto), sin_acentos(a.NombreSuscriptor),"
                              " sin_acentos(a.NombreInteresado), sin_acentos(a.ResumenAsunto) FROM ClaveTexto t"
                              " JOIN DetalleDelAsunto a ON a.Folio = t.Folio AND a.Anio = t.Anio"
                              " AND a.CveAreaEnt = t.CveAreaEnt"));
    c->ejecuta(QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimoId = (SELECT max(Id) FROM ClaveTexto)"));
    const auto numero = [&](const char *folio, const char *tabla, const char *columna) {
        return c->valor(QStringLiteral("SELECT %1 FROM %2 WHERE Folio = ? AND Anio = '2026' AND CveAreaEnt = '001'")
                            .arg(QLatin1String(columna), QLatin1String(tabla)),
            {QString::fromLatin1(folio)});
    };
    const qint64 indizado = numero("00001", "ClaveTexto", "Id").toLongLong();
    const qint64 ultimo = c->valor(QStringLiteral("SELECT UltimoId FROM BusquedaTextoAlDia")).toLongLong();
    // Since then: a summary changed, a matter deleted, one stored.
    c->ejecuta(
        QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'Becas para pupitres' WHERE Folio = '00002'"));
    c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00004'"));
    inserta("00005", "Techo de la escuela y becas");

    EXPECT_EQ(Esquema::actualiza(*c), Esquema::versionDelPrograma() - 13);
    EXPECT_EQ(numero("00001", "DetalleDelAsunto", "NumeroTexto").toLongLong(), indizado);
    EXPECT_GT(numero("00002", "DetalleDelAsunto", "NumeroTexto").toLongLong(), ultimo);
    EXPECT_GT(numero("00005", "DetalleDelAsunto", "NumeroTexto").toLongLong(), ultimo);
    EXPECT_EQ(c->valor(QStringLiteral("SELECT count(*) FROM TextoRetirado")).toInt(), 0);
    for (const char *t : {"becas", "techo", "pupitres", "escuela", "excelencia", "transporte"}) {
        const QString termino = QString::fromUtf8(t);
        SCOPED_TRACE(termino.toStdString());
        EXPECT_EQ(ahora(*c, {{3, termino}}), comoAntes(*c, {{3, termino}}));
    }
    indiceIntegro(*c);
}

// Guards SQLite's search against missing a matter the copy of the folded texts does not hold yet, or listing one
// twice, when the row numbers that tell those matters move: the newest matter deleted and its number given to the
// next one stored, rows numbered anew (as a VACUUM may do) with the newest matters then below the last row the copy
// took, a real VACUUM, the newest matter replaced without its delete being seen, and its key changed.
TEST(IndiceDeTextoPorFilas, NingunAsuntoSePierdeNiSeRepite)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conecta();
    Esquema::actualiza(*c);
    cargaDatosMinimos(*c);
    int siguiente = 0;
    const auto inserta = [&](const QString &resumen) {
        insertaAsunto(*c, QStringLiteral("%1").arg(++siguiente, 5, 10, QLatin1Char('0')), QStringLiteral("2026"),
            QStringLiteral("001"), {{QStringLiteral("ResumenAsunto"), resumen}});
    };
    for (int i = 0; i < 40; ++i)
        inserta(QStringLiteral("Solicitud de becas %1").arg(i));
    const QString ultimoFolio = QStringLiteral("SELECT Folio FROM DetalleDelAsunto ORDER BY rowid DESC LIMIT 1");

    struct Paso {
        const char *paso;
        std::function<void()> escribe;
    };
    const Paso pasos[] = {
        {"baja del más reciente y otro guardado en su número de fila",
            [&] {
                const qint64 fila = c->valor(QStringLiteral("SELECT max(rowid) FROM DetalleDelAsunto")).toLongLong();
                c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE rowid = ?"), {fila});
                inserta(QStringLiteral("Pupitres para la escuela"));
                ASSERT_EQ(c->valor(QStringLiteral("SELECT max(rowid) FROM DetalleDelAsunto")).toLongLong(), fila);
            }},
        {"filas numeradas de nuevo",
            [&] {
                for (int i = 0; i < 20; ++i)
                    inserta(QStringLiteral("Techo de la escuela %1").arg(i));
                // Ten rows out of the middle, and every row after them ten numbers lower, their order kept.
                c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE rowid BETWEEN 10 AND 19"));
                c->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET rowid = -rowid WHERE rowid > 19"));
                c->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET rowid = -rowid - 10 WHERE rowid < 0"));
            }},
        {"VACUUM",
            [&] {
                inserta(QStringLiteral("Becas de transporte"));
                c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE rowid BETWEEN 3 AND 5"));
                inserta(QStringLiteral("Pupitres y techo"));
                c->ejecuta(QStringLiteral("VACUUM"));
            }},
        {"el más reciente reemplazado",
            [&] {
                c->ejecuta(QStringLiteral("INSERT OR REPLACE INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt,"
                                          " ResumenAsunto) VALUES (?, '2026', '001', 'Ventanas rotas')"),
                    {c->valor(ultimoFolio)});
            }},
        {"clave del más reciente cambiada",
            [&] {
                c->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET Folio = '90000', ResumenAsunto = 'Becas rotas'"
                                          " WHERE rowid = (SELECT max(rowid) FROM DetalleDelAsunto)"));
                inserta(QStringLiteral("Techo nuevo"));
            }},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.paso);
        // The copy up to date before the step, as after any search.
        IndiceDeTexto::alDia(*c);
        ASSERT_NO_FATAL_FAILURE(p.escribe());
        for (const char *t : {"becas", "pupitres", "techo", "ventanas", "rotas", "escuela 1"}) {
            const QString termino = QString::fromUtf8(t);
            SCOPED_TRACE(termino.toStdString());
            EXPECT_EQ(ahora(*c, {{3, termino}}), comoAntes(*c, {{3, termino}}));
        }
        indiceIntegro(*c);
    }
}

// Guards every search by text on SQLite against paying for alDia's look at whether it has anything to do: with
// nothing to do it reads a few pages, however many matters there are. It walked a whole index of the matters (30-50
// ms at a million) under the statistics the program keeps, which count each index's rows from a sample: one index
// said it held four in ten of the table's rows, and the planner took it for the cheaper walk.
TEST(IndiceDeTextoAlDia, SinNadaQueHacerLeePocasPaginas)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conecta();
    Esquema::actualiza(*c);
    cargaDatosMinimos(*c);
    c->ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                              " INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, ResumenAsunto)"
                              " SELECT printf('%05d', i), '2026', '001', 'Asunto ' || i FROM n"));
    IndiceDeTexto::alDia(*c);
    c->ejecuta(QStringLiteral("ANALYZE"));
    c->ejecuta(QStringLiteral("UPDATE sqlite_stat1 SET stat = '8000 1001' WHERE idx = 'IX_Asunto_EstatusAsunto'"));
    c->ejecuta(QStringLiteral("ANALYZE sqlite_schema"));
    sqlite3 *h = *static_cast<sqlite3 *const *>(c->db().driver()->handle().data());
    const auto paginasLeidas = [&] {
        int total = 0;
        for (const int cuenta : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
            int actual = 0;
            int maximo = 0;
            sqlite3_db_status(h, cuenta, &actual, &maximo, 0);
            total += actual;
        }
        return total;
    };
    const int antes = paginasLeidas();
    IndiceDeTexto::alDia(*c);
    EXPECT_LE(paginasLeidas() - antes, 20);
}

// Guards SQLite's upgrade that lays the copy of the folded texts in the order a search walks it against losing or
// keeping a matter it should not (one stored, one changed and one deleted since the copy was brought up to date),
// and against leaving one area's pages among the other's: two areas' matters stored in turns, as an office stores
// them, in a file that also holds free pages.
TEST(CopiaDeTextosEnOrden, UnAreaEnPaginasSeguidasSinPerderAsuntos)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conecta();
    Esquema::actualizaHasta(*c, 21);
    cargaDatosMinimos(*c);
    const auto inserta = [&](int folio, const char *area, const QString &resumen) {
        insertaAsunto(*c, QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')), QStringLiteral("2026"),
            QString::fromLatin1(area), {{QStringLiteral("ResumenAsunto"), resumen}});
    };
    const QString relleno = QStringLiteral(" para el ciclo escolar").repeated(8);
    for (int i = 1; i <= 300; ++i)
        for (const char *area : {"001", "002"})
            inserta(
                i, area, (i % 7 ? QStringLiteral("Apoyo escolar %1") : QStringLiteral("Techo %1")).arg(i) + relleno);
    IndiceDeTexto::alDia(*c);
    c->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'Techo de la dirección' WHERE Folio ="
                              " '00002' AND CveAreaEnt = '001'"));
    c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00013' AND CveAreaEnt = '001'"));
    inserta(301, "001", QStringLiteral("Techo nuevo"));
    c->ejecuta(QStringLiteral("CREATE TABLE Desechada AS SELECT * FROM DetalleDelAsunto"));
    c->ejecuta(QStringLiteral("DROP TABLE Desechada"));
    ASSERT_GT(c->valor(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
    // The copy's pages, in the order of its key, each after the one before in the file.
    const auto enOrden = [&] {
        QList<int> paginas;
        for (QSqlQuery q = c->consulta(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'TextoPlegado' AND"
                                                      " pagetype = 'leaf' ORDER BY path"));
             q.next();)
            paginas << q.value(0).toInt();
        return paginas.size() > 10 && std::is_sorted(paginas.begin(), paginas.end());
    };
    ASSERT_FALSE(enOrden()) << "the areas' pages lay in order before the upgrade";

    Esquema::actualiza(*c);
    EXPECT_EQ(Esquema::versionDeLaBase(*c), Esquema::versionDelPrograma());
    EXPECT_TRUE(enOrden());
    for (const Operador operador : {Operador::Contenga, Operador::ComienceCon})
        for (const char *t :
            {"apoyo", "techo", "escolar 29", "techo de la direccion", "techo nuevo", "apoyo escolar 13"}) {
            const QString termino = QString::fromUtf8(t);
            SCOPED_TRACE(termino.toStdString());
            EXPECT_EQ(ahora(*c, {{3, termino}}, operador), comoAntes(*c, {{3, termino}}, operador));
        }
    EXPECT_EQ(ahora(*c, {{3, QStringLiteral("techo")}}).size(), 300 / 7 + 2);
    indiceIntegro(*c);
}

// Guards the upgrade that keeps only the first characters of each text in SQLite's indexes of the texts' beginnings
// against finding other matters than before (texts begun with or equal to, shorter and longer than what the index
// holds, among summaries that share their first 30 characters) and against the index holding whole texts still.
TEST(InicioAcotado, LasMismasFilasConMenosBytes)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conecta();
    Esquema::actualizaHasta(*c, 23);
    cargaDatosMinimos(*c);
    const QString comun = QStringLiteral("Solicita la rehabilitación de los sanitarios");
    for (int i = 1; i <= 200; ++i)
        insertaAsunto(*c, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("2026"),
            QStringLiteral("001"),
            {{QStringLiteral("ResumenAsunto"),
                i % 3 ? comun + QStringLiteral(" de la escuela %1 para el próximo ciclo escolar").arg(i)
                      : QStringLiteral("Techo %1 de la dirección").arg(i)}});
    IndiceDeTexto::alDia(*c);
    const auto bytesDelIndice = [&] {
        return c
            ->valor(QStringLiteral("SELECT sum(pgsize) FROM dbstat WHERE name = ?"),
                {IndiceDeTexto::indiceDelInicio(QStringLiteral("ResumenAsunto"))})
            .toLongLong();
    };
    const qint64 antes = bytesDelIndice();

    Esquema::actualiza(*c);
    EXPECT_LT(bytesDelIndice() * 2, antes);
    const QStringList terminos = {QStringLiteral("sol"), QStringLiteral("SOLICITA LA REHABILITA"), comun.left(20),
        comun.left(21), comun, comun + QStringLiteral(" de la escuela 1"),
        comun + QStringLiteral(" de la escuela 17 para el próximo ciclo escolar"), QStringLiteral("techo 3"),
        QStringLiteral("Techo 3 de la dirección"), QStringLiteral("Techo 3 de la dirección y")};
    for (const Operador operador : {Operador::ComienceCon, Operador::IgualA})
        for (const QString &termino : terminos) {
            SCOPED_TRACE(termino.toStdString());
            EXPECT_EQ(ahora(*c, {{3, termino}}, operador), comoAntes(*c, {{3, termino}}, operador));
        }
    EXPECT_EQ(ahora(*c, {{3, comun.left(21)}}, Operador::ComienceCon).size(), 200 - 200 / 3);
    EXPECT_EQ(ahora(*c, {{3, QStringLiteral("Techo 3 de la dirección")}}, Operador::IgualA).size(), 1);
    indiceIntegro(*c);
}

// Guards SQLite's contiene(), which compares 16 places of a text at once, against finding other texts than a plain
// comparison, above all for one to three bytes: the sought text at the start, at the end, overlapping itself, across
// the 16 places compared at once, accented letters as the folded copy keeps them (two bytes each), the first and last
// bytes agreeing but not those between, and texts shorter than the one sought.
TEST(ContieneDeSqlite, LasMismasFilasQueUnaComparacionSimple)
{
    BaseDePrueba base(Motor::Sqlite);
    auto c = base.conecta();
    QList<QByteArray> textos = {"", "z", "zq", "qz", "zzq", "zqzq", "aaaa", "ab", "ba", "piz", "pizarron", "escuela zq",
        "zq escuela", "dirección técnica", "niño ñu", "señora", "caña", "ºc", "é", "xé", "éx"};
    // Texts of 1 to 70 bytes of a few letters, so that each short text turns up in many places and is missing
    // from many: every length around the 16 and 32 places compared at once.
    const QByteArray letras[] = {"a", "q", "z", "é", " "};
    quint32 semilla = 7;
    for (int n = 1; n <= 70; ++n)
        for (int k = 0; k < 6; ++k) {
            QByteArray t;
            while (t.size() < n) {
                semilla = semilla * 1103515245u + 12345u;
                t += letras[(semilla >> 16) % 5];
            }
            textos << t;
        }
    const QList<QByteArray> buscados = {"z", "q", "é", "zq", "qz", "aa", "a ", " z", "zé", "éz", "ñ", "ña", "ón", "aaa",
        "zqz", "qzq", "é z", "aé", "piz", "pizarron", "zq escuela", "ción"};
    int encontrados = 0;
    for (const QByteArray &texto : textos)
        for (const QByteArray &buscado : buscados) {
            const bool esperado = texto.contains(buscado);
            SCOPED_TRACE(texto.toStdString() + " / " + buscado.toStdString());
            EXPECT_EQ(c->valor(QStringLiteral("SELECT contiene(?, ?)"),
                           {QString::fromUtf8(texto), QString::fromUtf8(buscado)})
                          .toBool(),
                esperado);
            encontrados += esperado;
        }
    // Both answers are well represented.
    EXPECT_GT(encontrados, 1000);
    EXPECT_LT(encontrados, int(textos.size() * buscados.size()) - 1000);
}

} // namespace
