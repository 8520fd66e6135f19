"""The content tools as their tests use them: tools/ on the import path (for termlist), and a tool
script loaded as a module. The scripts' names hold hyphens, so they cannot be imported by name; each is
loaded as the module the tests patch and call."""
import importlib.machinery
import os
import sys
import types

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)


def load_script(file_name, module_name):
    """tools/FILE_NAME, run as a module named MODULE_NAME."""
    loader = importlib.machinery.SourceFileLoader(module_name, os.path.join(TOOLS, file_name))
    module = types.ModuleType(loader.name)
    module.__file__ = loader.path
    loader.exec_module(module)
    return module
