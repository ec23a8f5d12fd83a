/* Reading libxml2 element trees in the XML network description tests. */
#ifndef PELLARIN_TESTS_NETWORK_XML_FIXTURE_H
#define PELLARIN_TESTS_NETWORK_XML_FIXTURE_H

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace network_test {

/* The XML attribute `name` of the element, "<none>" when absent. */
inline std::string prop(xmlNodePtr n, const char *name) {
    xmlChar *v = xmlGetProp(n, reinterpret_cast<const xmlChar *>(name));
    std::string out = v ? reinterpret_cast<const char *>(v) : "<none>";
    xmlFree(v);
    return out;
}

/* The element children of `n` (named `element` only, when given). */
inline std::vector<xmlNodePtr> elements(xmlNodePtr n, const char *element = nullptr) {
    std::vector<xmlNodePtr> out;
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (!element || std::string(reinterpret_cast<const char *>(c->name)) == element))
            out.push_back(c);
    return out;
}

/* The element children of `n` as "element[name=value]" or "element[name]" texts. */
inline std::vector<std::string> children(xmlNodePtr n) {
    std::vector<std::string> out;
    for (xmlNodePtr c : elements(n)) {
        const std::string value = prop(c, "value");
        out.push_back(std::string(reinterpret_cast<const char *>(c->name)) + "[" + prop(c, "name") +
                      (value == "<none>" ? "" : "=" + value) + "]");
    }
    return out;
}

} // namespace network_test

#endif
