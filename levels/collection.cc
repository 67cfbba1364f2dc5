#include "levels/collection.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace boxhall {

namespace {

bool IsCountedNode(pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_element:
    case pugi::node_cdata:
      return true;
    case pugi::node_pcdata: {
      for (const char* p = node.value(); *p != '\0'; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return true;
      }
      return false;
    }
    default:
      return false;  // comments, processing instructions, declarations
  }
}

// Walks the subtree without recursion, so a deeply nested file cannot exhaust the stack.
void AppendText(pugi::xml_node root, std::string& out) {
  pugi::xml_node node = root;
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      out += node.value();
    } else if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    if (node == root) break;
    node = node.next_sibling();
  }
}

// Line and column (from 1) of a byte offset into the file.
std::string Position(const std::string& path, std::ptrdiff_t offset) {
  std::ifstream in(path, std::ios::binary);
  int line = 1;
  int column = 1;
  char c = 0;
  for (std::ptrdiff_t i = 0; i < offset && in.get(c); ++i) {
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

bool TCollectionFile::Load(const std::string& path, std::string* err) {
  pugi::xml_document document;
  // Blanks alone inside an element are kept (a row of spaces is a row); blanks between elements
  // are dropped by ChildNodes.
  const pugi::xml_parse_result result =
      document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    if (err != nullptr) {
      if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
        *err = path + ": the file cannot be read";
      } else if (result.status == pugi::status_out_of_memory) {
        *err = path + ": the file is too large to read";
      } else {
        *err = path + ":" + Position(path, result.offset) + ": not a well-formed XML file (" +
               result.description() + ")";
      }
    }
    return false;
  }
  if (!document.document_element()) {
    if (err != nullptr) *err = path + ": the file holds no XML element";
    return false;
  }
  FDocument = std::move(document);
  return true;
}

std::vector<pugi::xml_node> TCollectionFile::ChildNodes(pugi::xml_node parent) {
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node child : parent.children()) {
    if (IsCountedNode(child)) nodes.push_back(child);
  }
  return nodes;
}

std::string TCollectionFile::NodeText(pugi::xml_node node) {
  std::string out;
  if (node) AppendText(node, out);
  return out;
}

}  // namespace boxhall
