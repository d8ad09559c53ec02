#include "platform/SugerenciasEspaniol.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace SugerenciasEspaniol {

namespace {

constexpr double CostoAcento = 0.1;
constexpr double CostoConfusion = 0.3;
constexpr int MaxConfusiones = 2;

// The letter without its accent mark, tilde or diaeresis.
QChar base(QChar c)
{
    const QString d = c.decomposition();
    return d.isEmpty() ? c : d.front();
}

bool esVocal(QChar c)
{
    return QStringLiteral("aeiou").contains(base(c));
}

// Letters that sound alike in Spanish, written for one another.
bool seConfunden(QChar a, QChar b)
{
    static const QString grupos[] = {QStringLiteral("csz"), QStringLiteral("bv"), QStringLiteral("gj")};
    for (const QString &g : grupos)
        if (g.contains(a) && g.contains(b))
            return true;
    return false;
}

double cambio(QChar a, QChar b)
{
    if (a == b)
        return 0;
    if (base(a) == base(b))
        return CostoAcento;
    return seConfunden(a, b) ? CostoConfusion : 1;
}

double sobraOFalta(QChar c)
{
    return c == QLatin1Char('h') ? CostoConfusion : 1;
}

QString minusculas(const QString &palabra)
{
    return palabra.normalized(QString::NormalizationForm_C).toLower();
}

// The variant in the capitalisation of the typed word: all capitals, a capital first letter, or as it came.
QString comoLaEscrita(const QString &escrita, const QString &variante)
{
    if (escrita.size() > 1 && escrita == escrita.toUpper())
        return variante.toUpper();
    if (!escrita.isEmpty() && escrita.front().isUpper())
        return variante.left(1).toUpper() + variante.mid(1);
    return variante;
}

// One confusion at a place of the word: the letters [desde, desde + largo) written as otra.
struct Confusion {
    qsizetype desde;
    qsizetype largo;
    QString otra;
};

// The confusions a writer may have made at each place of the word, in the contexts where the letters sound
// alike (c, s and z before e and i; g and j before e and i; h where it is silent).
std::vector<Confusion> confusiones(const QString &p)
{
    std::vector<Confusion> r;
    const auto siguiente = [&](qsizetype i) { return i + 1 < p.size() ? base(p[i + 1]) : QChar(); };
    const auto anteEoI = [&](qsizetype i) {
        const QChar s = siguiente(i);
        return s == QLatin1Char('e') || s == QLatin1Char('i');
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        const auto cambia = [&](const char *otra, qsizetype largo = 1) {
            r.push_back({i, largo, QString::fromUtf8(otra)});
        };
        if (c == QLatin1Char('c') && anteEoI(i)) {
            cambia("s");
            cambia("z");
        } else if (c == QLatin1Char('s')) {
            cambia("z");
            if (anteEoI(i))
                cambia("c");
        } else if (c == QLatin1Char('z')) {
            cambia("s");
            if (anteEoI(i))
                cambia("c");
        } else if (c == QLatin1Char('b')) {
            cambia("v");
        } else if (c == QLatin1Char('v')) {
            cambia("b");
        } else if (c == QLatin1Char('g') && anteEoI(i)) {
            cambia("j");
        } else if (c == QLatin1Char('j') && anteEoI(i)) {
            cambia("g");
        } else if (c == QLatin1Char('y')) {
            cambia("ll");
        } else if (c == QLatin1Char('l') && siguiente(i) == QLatin1Char('l')) {
            cambia("y", 2);
        } else if (c == QLatin1Char('n')) {
            cambia("ñ");
        } else if (c == QChar(0xf1)) {
            cambia("n");
        } else if (c == QLatin1Char('h') && (i == 0 || p[i - 1] != QLatin1Char('c'))) {
            cambia("", 1);
        }
        // A silent h left out: at the start, or before a vowel after a vowel, n or s ("ahora", "inhábil").
        if (esVocal(c) && (i == 0 || esVocal(p[i - 1]) || p[i - 1] == QLatin1Char('n') || p[i - 1] == QLatin1Char('s')))
            r.push_back({i, 0, QStringLiteral("h")});
    }
    return r;
}

// Every spelling with up to quedan more of the confusions from cs[desde] on applied, each at a place after the
// one before (cs is in the order of the word); corrimiento is how much the earlier ones moved the later places.
void aplica(const std::vector<Confusion> &cs, size_t desde, int quedan, qsizetype corrimiento, const QString &actual,
    QSet<QString> &salida)
{
    salida.insert(actual);
    if (quedan == 0)
        return;
    for (size_t k = desde; k < cs.size(); ++k) {
        const Confusion &c = cs[k];
        QString siguiente = actual;
        siguiente.replace(c.desde + corrimiento, c.largo, c.otra);
        size_t proxima = k + 1;
        while (proxima < cs.size() && cs[proxima].desde < c.desde + c.largo)
            ++proxima;
        aplica(cs, proxima, quedan - 1, corrimiento + c.otra.size() - c.largo, siguiente, salida);
    }
}

QString sinAcentos(const QString &p)
{
    QString r = p;
    for (QChar &c : r)
        if (esVocal(c))
            c = base(c);
    return r;
}

} // namespace

double distancia(const QString &escrita, const QString &sugerencia)
{
    const QString a = minusculas(escrita);
    const QString b = minusculas(sugerencia);
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Damerau-Levenshtein (adjacent swaps, each letter edited once) with the costs above, plus y for ll.
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, 0));
    for (qsizetype i = 1; i <= n; ++i)
        d[i][0] = d[i - 1][0] + sobraOFalta(a[i - 1]);
    for (qsizetype j = 1; j <= m; ++j)
        d[0][j] = d[0][j - 1] + sobraOFalta(b[j - 1]);
    const QString ll = QStringLiteral("ll");
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            double v = std::min({d[i - 1][j] + sobraOFalta(a[i - 1]), d[i][j - 1] + sobraOFalta(b[j - 1]),
                d[i - 1][j - 1] + cambio(a[i - 1], b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, d[i - 2][j - 2] + 1);
            if (a[i - 1] == QLatin1Char('y') && j > 1 && QStringView(b).mid(j - 2, 2) == ll)
                v = std::min(v, d[i - 1][j - 2] + CostoConfusion);
            if (b[j - 1] == QLatin1Char('y') && i > 1 && QStringView(a).mid(i - 2, 2) == ll)
                v = std::min(v, d[i - 2][j - 1] + CostoConfusion);
            d[i][j] = v;
        }
    return d[n][m];
}

QStringList ordena(const QString &escrita, const QStringList &sugerencias)
{
    std::vector<std::pair<double, QString>> conDistancia;
    for (const QString &s : sugerencias)
        conDistancia.emplace_back(distancia(escrita, s), s);
    std::stable_sort(
        conDistancia.begin(), conDistancia.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    QStringList r;
    for (const auto &[d, s] : conDistancia)
        r << s;
    return r;
}

QStringList variantes(const QString &escrita)
{
    const QString p = minusculas(escrita);
    const std::vector<Confusion> cs = confusiones(p);
    QSet<QString> conConfusiones;
    aplica(cs, 0, MaxConfusiones, 0, p, conConfusiones);

    // Spanish writes at most one accent mark in a word: each spelling without one, and with one on any vowel.
    QSet<QString> vistas;
    QStringList r;
    const auto agrega = [&](const QString &v) {
        if (v != p && !vistas.contains(v)) {
            vistas.insert(v);
            r << comoLaEscrita(escrita, v);
        }
    };
    static const QString acentuadas = QStringLiteral("áéíóú");
    QStringList enOrden(conConfusiones.begin(), conConfusiones.end());
    enOrden.sort();
    for (const QString &v : enOrden) {
        agrega(v);
        const QString llana = sinAcentos(v);
        agrega(llana);
        for (qsizetype i = 0; i < llana.size(); ++i) {
            const qsizetype vocal = QStringLiteral("aeiou").indexOf(llana[i]);
            if (vocal < 0)
                continue;
            QString acentuada = llana;
            acentuada[i] = acentuadas[vocal];
            agrega(acentuada);
            if (llana[i] == QLatin1Char('u')) {
                acentuada[i] = QChar(0xfc);
                agrega(acentuada);
            }
        }
    }
    return r;
}

} // namespace SugerenciasEspaniol
