// SPDX-License-Identifier: UNLICENSED
pragma solidity ^0.8.20;

interface IToken {
    function transferFrom(address from, address to, uint256 amount) external returns (bool);
    function transfer(address to, uint256 amount) external returns (bool);
}

// The name registry: owner, resolver and ttl of each node (EIP-137).
contract EnsRegistry {
    struct Record {
        address owner;
        address resolver;
        uint64 ttl;
    }
    mapping(bytes32 => Record) private records;

    event NewOwner(bytes32 indexed node, bytes32 indexed label, address owner);
    event Transfer(bytes32 indexed node, address owner);
    event NewResolver(bytes32 indexed node, address resolver);

    constructor() {
        records[bytes32(0)].owner = msg.sender;
    }

    modifier only(bytes32 node) {
        require(records[node].owner == msg.sender, "not the node's owner");
        _;
    }

    function owner(bytes32 node) external view returns (address) {
        return records[node].owner;
    }

    function resolver(bytes32 node) external view returns (address) {
        return records[node].resolver;
    }

    function ttl(bytes32 node) external view returns (uint64) {
        return records[node].ttl;
    }

    function setOwner(bytes32 node, address owner_) external only(node) {
        records[node].owner = owner_;
        emit Transfer(node, owner_);
    }

    function setSubnodeOwner(bytes32 node, bytes32 label, address owner_) public only(node) returns (bytes32 sub) {
        sub = keccak256(abi.encodePacked(node, label));
        records[sub].owner = owner_;
        emit NewOwner(node, label, owner_);
    }

    function setResolver(bytes32 node, address resolver_) public only(node) {
        records[node].resolver = resolver_;
        emit NewResolver(node, resolver_);
    }
}

// Address, chat key (x, y), content hash and reverse name of each node, set
// by the node's owner or by a registrar the deployer trusts.
contract PublicResolver {
    EnsRegistry public immutable ens;
    address private immutable deployer;
    mapping(address => bool) public trusted;
    mapping(bytes32 => address) private addresses;
    mapping(bytes32 => bytes32[2]) private keys;
    mapping(bytes32 => bytes) private contents;
    mapping(bytes32 => string) private names;

    event AddrChanged(bytes32 indexed node, address a);
    event PubkeyChanged(bytes32 indexed node, bytes32 x, bytes32 y);
    event ContenthashChanged(bytes32 indexed node, bytes hash);
    event NameChanged(bytes32 indexed node, string name);

    constructor(EnsRegistry ens_) {
        ens = ens_;
        deployer = msg.sender;
    }

    function trust(address registrar) external {
        require(msg.sender == deployer, "only the deployer");
        trusted[registrar] = true;
    }

    modifier authorised(bytes32 node) {
        require(trusted[msg.sender] || ens.owner(node) == msg.sender, "not authorised");
        _;
    }

    function addr(bytes32 node) external view returns (address) {
        return addresses[node];
    }

    function setAddr(bytes32 node, address a) external authorised(node) {
        addresses[node] = a;
        emit AddrChanged(node, a);
    }

    function pubkey(bytes32 node) external view returns (bytes32 x, bytes32 y) {
        return (keys[node][0], keys[node][1]);
    }

    function setPubkey(bytes32 node, bytes32 x, bytes32 y) external authorised(node) {
        keys[node] = [x, y];
        emit PubkeyChanged(node, x, y);
    }

    function contenthash(bytes32 node) external view returns (bytes memory) {
        return contents[node];
    }

    function setContenthash(bytes32 node, bytes calldata hash) external authorised(node) {
        contents[node] = hash;
        emit ContenthashChanged(node, hash);
    }

    function name(bytes32 node) external view returns (string memory) {
        return names[node];
    }

    function setName(bytes32 node, string calldata name_) external authorised(node) {
        names[node] = name_;
        emit NameChanged(node, name_);
    }
}

// Owns addr.reverse: an account names itself with setName.
contract ReverseRegistrar {
    // namehash("addr.reverse")
    bytes32 public constant ADDR_REVERSE_NODE = 0x91d1777781884d03a6757a803996e38de2a42967fb37eeaca72729271025a9e2;
    EnsRegistry public immutable ens;
    PublicResolver public immutable resolver;

    // The chains' faucet, which names accounts for tests and developers.
    address public immutable controller;

    constructor(EnsRegistry ens_, PublicResolver resolver_, address controller_) {
        ens = ens_;
        resolver = resolver_;
        controller = controller_;
    }

    function node(address a) public pure returns (bytes32) {
        return keccak256(abi.encodePacked(ADDR_REVERSE_NODE, hexLabel(a)));
    }

    function setName(string calldata name_) external returns (bytes32) {
        return _setName(msg.sender, name_);
    }

    function setNameFor(address a, string calldata name_) external returns (bytes32) {
        require(msg.sender == controller, "only the controller");
        return _setName(a, name_);
    }

    function _setName(address a, string calldata name_) private returns (bytes32 n) {
        n = ens.setSubnodeOwner(ADDR_REVERSE_NODE, hexLabel(a), address(this));
        ens.setResolver(n, address(resolver));
        resolver.setName(n, name_);
        ens.setOwner(n, a);
    }

    // keccak256 of the address's 40 lower-case hex digits.
    function hexLabel(address a) internal pure returns (bytes32) {
        bytes memory digits = "0123456789abcdef";
        bytes memory out = new bytes(40);
        uint160 v = uint160(a);
        for (uint256 i = 40; i > 0; i--) {
            out[i - 1] = digits[v & 0xf];
            v >>= 4;
        }
        return keccak256(out);
    }
}

// Usernames under the product's parent domain, for a fixed token price paid
// with approveAndCall; release gives the name up and refunds the price.
contract UsernameRegistrar {
    struct Account {
        address owner;
        uint256 balance;
        uint256 creationTime;
    }

    IToken public immutable token;
    EnsRegistry public immutable ens;
    PublicResolver public immutable resolver;
    bytes32 public immutable rootNode;
    uint256 public immutable price;
    uint256 public constant DURATION = 365 days;
    mapping(bytes32 => Account) public accounts;

    event UsernameOwner(bytes32 indexed nameHash, address owner);

    constructor(IToken token_, EnsRegistry ens_, PublicResolver resolver_, bytes32 rootNode_, uint256 price_) {
        token = token_;
        ens = ens_;
        resolver = resolver_;
        rootNode = rootNode_;
        price = price_;
    }

    function getPrice() external view returns (uint256) {
        return price;
    }

    function getExpirationTime(bytes32 label) external view returns (uint256) {
        Account storage a = accounts[label];
        return a.creationTime == 0 ? 0 : a.creationTime + DURATION;
    }

    // data is the call register(bytes32 label, address account, bytes32 x, bytes32 y).
    function receiveApproval(address from, uint256 amount, address token_, bytes calldata data) external {
        require(msg.sender == address(token) && token_ == address(token), "only the token may call");
        require(amount == price, "wrong amount");
        require(data.length == 4 + 4 * 32 && bytes4(data[:4]) == this.register.selector, "wrong call");
        (bytes32 label, address account, bytes32 x, bytes32 y) = abi.decode(data[4:], (bytes32, address, bytes32, bytes32));
        _register(label, from, account, x, y);
    }

    // Only reachable through approveAndCall.
    function register(bytes32, address, bytes32, bytes32) external pure {
        revert("pay with approveAndCall");
    }

    function _register(bytes32 label, address owner, address account, bytes32 x, bytes32 y) private {
        require(accounts[label].owner == address(0), "username taken");
        bytes32 node = keccak256(abi.encodePacked(rootNode, label));
        require(ens.owner(node) == address(0), "username taken");
        require(token.transferFrom(owner, address(this), price), "payment failed");
        accounts[label] = Account(owner, price, block.timestamp);
        ens.setSubnodeOwner(rootNode, label, address(this));
        ens.setResolver(node, address(resolver));
        if (account != address(0)) resolver.setAddr(node, account);
        if (x != 0 || y != 0) resolver.setPubkey(node, x, y);
        ens.setOwner(node, owner);
        emit UsernameOwner(node, owner);
    }

    function release(bytes32 label) external {
        Account memory a = accounts[label];
        require(a.owner == msg.sender, "not the registrant");
        delete accounts[label];
        bytes32 node = keccak256(abi.encodePacked(rootNode, label));
        ens.setSubnodeOwner(rootNode, label, address(this));
        resolver.setAddr(node, address(0));
        resolver.setPubkey(node, 0, 0);
        ens.setResolver(node, address(0));
        ens.setOwner(node, address(0));
        require(token.transfer(msg.sender, a.balance), "refund failed");
        emit UsernameOwner(node, address(0));
    }
}
